/*
 * Links the park's game flow to the cube block: it creates a level sized to the 2D root, hands it
 * to the cube control, and asks that control for the score.
 */
#include "minigames/magic_cube/game_magic_cube_scene.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "engine/scene/register.h"
#include "framework/util/m_math.h"
#include "minigames/magic_cube/cube_control.h"

void GameMagicCubeScene::StartGame() {
  // Read before it is cleared, so this game still gets the small block while the next one does
  // not.
  const bool free = DB::AmuPark->MagicCubeFreeOne();
  if (free) DB::AmuPark->SetMagicCubeFreeOne(false);
  const Vec2 area = tfRoot2D->size();
  const GameMagicCube::CfgData cfg =
      GameMagicCube::CreateLevel(free, area.x, area.y, cf_const::sizeSlotMax, MMath::Source());
  SetGameStatus(GameStatus::Waiting);
  pCubeCtrl->RestartData(cfg);
}

int GameMagicCubeScene::Score() const { return pCubeCtrl->Score(); }

void GameMagicCubeScene::RecordBest(int) { pCubeCtrl->PauseTimer(); }

REGISTER_COMPONENT(GameMagicCubeScene, ParkGameScene, pCubeCtrl, tfRoot2D);

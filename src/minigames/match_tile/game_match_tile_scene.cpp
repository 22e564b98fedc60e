/*
 * Owns the level data of the number game and publishes itself through pMain, which the slot
 * control uses to read the level and change the game status.
 */
#include "minigames/match_tile/game_match_tile_scene.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "engine/scene/register.h"
#include "framework/util/m_math.h"
#include "minigames/match_tile/match_tile_slot_control.h"

void GameMatchTileScene::OnCreate() {
  ParkGameScene::OnCreate();
  pMain = this;
}

void GameMatchTileScene::StartGame() {
  if (DB::AmuPark->MatchTileFreeOne()) DB::AmuPark->SetMatchTileFreeOne(false);
  const Vec2 area = pSlotCtrl->node().size();
  // The level must be in place before InitLevelData, because RestartData reads it back through
  // pMain.
  pLevel = GameMatchTile::CreateLevel(area.x, area.y, cf_const::sizeSlotMax, MMath::Source());
  InitLevelData();
}

void GameMatchTileScene::InitLevelData() {
  SetGameStatus(GameStatus::Waiting);
  pSlotCtrl->RestartData();
}

int GameMatchTileScene::Score() const { return pSlotCtrl->Score(); }

REGISTER_COMPONENT(GameMatchTileScene, ParkGameScene, pSlotCtrl);

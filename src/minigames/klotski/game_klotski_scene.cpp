/*
 * Starts the sliding game and steers it by status. StartGame keeps the game at Waiting until the
 * board is laid out. After a removal the board sets Check, on which OnGameStatus either resumes
 * play or, with no triple left, finishes the game.
 */
#include "minigames/klotski/game_klotski_scene.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "engine/scene/register.h"
#include "framework/util/m_math.h"
#include "minigames/common/rules/packs.h"
#include "minigames/klotski/klotski_slot_control.h"

void GameKlotskiScene::StartGame() {
  DB::AchPark->SetSumKlotski(DB::AchPark->SumKlotski() + 1);
  atlas = minigames::DrawAtlas(1, cf_const::kindNum, MMath::Source());
  SetGameStatus(GameStatus::Waiting);
  pSlotCtrl->InitDataOne(atlas);
  SetGameStatus(GameStatus::Playing);
}

int GameKlotskiScene::Score() const { return pSlotCtrl->Score(); }

void GameKlotskiScene::RecordBest(int score) {
  pSlotCtrl->PauseTimer();
  // The stored best changes only when it is beaten; an equal score writes nothing.
  if (score > DB::AchPark->MaxKlotskiScore()) DB::AchPark->SetMaxKlotskiScore(score);
}

void GameKlotskiScene::OnGameStatus(GameStatus status) {
  if (status != GameStatus::Check) return;
  if (pSlotCtrl->TriplesLeft() > 0)
    SetGameStatus(GameStatus::Playing);
  else
    GameFinish();
}

REGISTER_COMPONENT(GameKlotskiScene, ParkGameScene, pSlotCtrl);

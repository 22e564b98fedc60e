/*
 * Ties the park scene's status to the chain: Anchor closes gaps, Check tests what now touches, and
 * the two alternate until the slot control returns to Playing.
 */
#include "minigames/vesk/game_vesk_scene.h"

#include "data/db.h"
#include "data/models/achievements.h"
#include "engine/scene/register.h"
#include "minigames/vesk/vesk_slot_control.h"

void GameVeskScene::StartGame() {
  DB::AchPark->SetSumVesk(DB::AchPark->SumVesk() + 1);
  // Waiting holds while InitData builds the chain; Playing follows once there is a chain to move.
  kGameStatus = GameStatus::Waiting;
  pSlotCtrl->InitData();
  kGameStatus = GameStatus::Playing;
}

int GameVeskScene::Score() const { return pSlotCtrl->Score(); }

void GameVeskScene::RecordBest(int score) {
  if (score > DB::AchPark->MaxVeskScore()) DB::AchPark->SetMaxVeskScore(score);
}

void GameVeskScene::OnGameStatus(GameStatus status) {
  switch (status) {
    case GameStatus::Lost: return GameFinish();
    case GameStatus::Check: return pSlotCtrl->CheckRetreatCombo();
    case GameStatus::Anchor: return pSlotCtrl->StartRetreat();
    default: return;
  }
}

REGISTER_COMPONENT(GameVeskScene, ParkGameScene, pSlotCtrl);

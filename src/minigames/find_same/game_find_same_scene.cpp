/*
 * Ties the find-pairs board to the park game's status flow. OnCreate publishes the scene and its
 * board through DataMgr, and StartGame resets the shared data before the board draws its kinds
 * from it.
 */
#include "minigames/find_same/game_find_same_scene.h"

#include "data/db.h"
#include "data/models/achievements.h"
#include "engine/scene/register.h"
#include "minigames/find_same/find_same_data_mgr.h"
#include "minigames/find_same/find_same_slot_control.h"

using GameFindSame::DataMgr;

void GameFindSameScene::OnCreate() {
  ParkGameScene::OnCreate();
  DataMgr::pMain = this;
  DataMgr::pSlotCtrl = pSlotCtrl;
}

void GameFindSameScene::StartGame() {
  DB::AchPark->SetSumFindSame(DB::AchPark->SumFindSame() + 1);
  DataMgr::I().Start();
  SetGameStatus(GameStatus::Waiting);
  pSlotCtrl->InitDataOne();
  pSlotCtrl->RestartData();
  SetGameStatus(GameStatus::Playing);
}

void GameFindSameScene::OnDestroy() { DataMgr::I().Destroy(); }

int GameFindSameScene::Score() const { return pSlotCtrl->Score(); }

void GameFindSameScene::RecordBest(int score) {
  pSlotCtrl->PauseTimer();
  if (score > DB::AchPark->MaxFindSameScore()) DB::AchPark->SetMaxFindSameScore(score);
}

void GameFindSameScene::OnGameStatus(GameStatus status) {
  // Check means the last pair is gone. Another board always follows, so clearing boards does not
  // end the game here.
  if (status != GameStatus::Check) return;
  pSlotCtrl->RestartData();
  SetGameStatus(GameStatus::Playing);
}

REGISTER_COMPONENT(GameFindSameScene, ParkGameScene, pSlotCtrl);

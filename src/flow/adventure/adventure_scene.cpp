#include "flow/adventure/adventure_scene.h"

#include <fmt/format.h>

#include "board/props/prop_control.h"
#include "board/props/prop_expend_control.h"
#include "board/save/record_level_mgr.h"
#include "board/tutorials/tutorials_control.h"
#include "engine/scene/register.h"
#include "flow/adventure/adventure_dialogs.h"
#include "flow/adventure/adventure_level_mgr.h"
#include "flow/adventure/trigger_control.h"
#include "flow/challenge/challenge_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

namespace Adventure {

void AdventureScene::OnCreate() {
  GameSceneBase::OnCreate();
  AdventureLevelMgr& level = *Global::pAdvLevel;
  level.nCurLv = 0;
  level.LoadData(level.nCurLv);
  Global::pLevel = &level;
  DispatcherMgr::On("Trigger_Result_Victory", this, &AdventureScene::OnResultVictory);
  DispatcherMgr::On("Trigger_Result_Failure", this, &AdventureScene::OnResultFailure);
}

void AdventureScene::OnStart() {
  // Without its layout there is no level to play; the error is on record.
  if (!Global::pAdvLevel->pData) {
    Global::GoMainScene("AdventureScene");
    return;
  }
  // An adventure level is never saved, nor resumed from the road's save.
  RecordLevelMgr& record = *Global::pRecordMgr;
  record.bLoad = false;
  record.pRootLv.reset();
  _start({});
}

void AdventureScene::_InitOne() {
  GameSceneBase::_InitOne();
  if (pTutorialsCtrl && Global::pChallenge)
    pTutorialsCtrl->SetKey(fmt::format("adventure{}", Global::pChallenge->cfg.type), false);
}

void AdventureScene::_InitMenu() {
  GameSceneBase::_InitMenu();
  // A shuffle would take the hand-made layout apart: the prop stays locked here, also after a
  // restart.
  pPropCtrl->pPropRefresh->SetLock(true);
}

void AdventureScene::GoResurgenceDialog(GameScene::LostType) {
  if (std::exchange(bDecided, true)) return;
  // There is no revive offer in this mode.
  PauseGame(true);
  SetGameStatus(GameStatus::Lost);
  SceneMgr::AddTopNode<AdventureFailureDialog>("Prefab/Adventure/FailureDialog");
}

void AdventureScene::_winSettlement(int) { OnResultVictory(); }

void AdventureScene::OnResultVictory() {
  SceneMgr::CloseWaiting();
  if (std::exchange(bDecided, true)) return;
  // The fuse stops with the clock, so that nothing can blow up behind the dialog.
  PauseGame(true);
  SetGameStatus(GameStatus::Win);
  SceneMgr::AddTopNode<AdventureVictoryDialog>("Prefab/Adventure/VictoryDialog");
}

void AdventureScene::OnResultFailure() {
  SceneMgr::CloseWaiting();
  GoResurgenceDialog(GameScene::LostType::Event);
}

void AdventureScene::Restart() {
  bDecided = false;
  ResetLevel();
}

void AdventureScene::PlayNext() {
  bDecided = false;
  InitLevel();
}

}  // namespace Adventure

REGISTER_COMPONENT(Adventure::AdventureScene, GameScene::GameSceneBase, pTriggerCtrl);

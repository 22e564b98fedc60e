/*
 * Fits the base level loop to the normal road, whose levels count from 0. Level 0 is dealt at once
 * by ResetLevel and leads into level 1 when its tutorial ends. Later levels load their record
 * first and open through _start, whose callback ends the load once the set-up has read the saved
 * values.
 */
#include "board/game/game_main.h"

#include "board/game/board_neighbours.h"
#include "board/game/slot_control_base.h"
#include "board/hud/time_progress.h"
#include "board/level_mgr/level_mgr.h"
#include "board/save/record_level_mgr.h"
#include "board/tutorials/tutorials_control.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "data/storage.h"
#include "engine/scene/register.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "services/analytics/sdk_apps_flyer.h"

namespace GameScene {
namespace {

int Level() { return Global::pLevel->nCurLv; }

}  // namespace

void GameMain::OnCreate() {
  GameSceneBase::OnCreate();
  DispatcherMgr::On("TutorialsEnd", this, &GameMain::OnTutorialsEnd);
  DispatcherMgr::On("ReplaceBg", this, &GameMain::_replaceBg);
  Global::pLevel = Global::pNorLevel;
}

void GameMain::OnStart() {
  if (Level() == 0) {
    _InitOne();
    ResetLevel();
    return;
  }
  RecordLevelMgr& record = *Global::pRecordMgr;
  record.isCanSave = false;
  record.LoadStart();
  // EndOpening runs this after a normal opening, a restart during it or the destruction of the
  // scene, so the load is ended in each case.
  _start([] { Global::pRecordMgr->LoadEnd(); });
}

void GameMain::_InitOne() {
  GameSceneBase::_InitOne();
  if (!pTutorialsCtrl) return;
  // The base call above has to come first, as it sets the root level data read here. Tutorial keys
  // count from 1, so level 4 asks for "level5".
  if (Global::pLevel->pRootLv->blindfold > 0) pTutorialsCtrl->SetKey("HiddenTeacher", true);
  if (!pTutorialsCtrl->IsPlay()) pTutorialsCtrl->SetKey(fmt::format("level{}", Level() + 1), false);
}

void GameMain::_InitStatus() {
  SDKAppsFlyer::I().LevelStart(Level() + 1);
  _InitStatusBase(SceneMgr::sEnterIn);
  // Replaces the plain Now() that _InitStatusBase has just stored, so it must follow that call.
  Global::pLevel->timeLevelStart =
      DateTime::Now() + TimeSpan::FromSeconds(Global::pRecordMgr->GetGameStartSeconds());
  if (Level() == Storage::NewLevel()) Storage::SetNewLevel(Level() + 1);
}

void GameMain::InitTime(int n_time) {
  const RecordLevelMgr& record = *Global::pRecordMgr;
  // A saved time wins over the argument, but the base still turns a saved 0 into the level's full
  // time.
  if (record.bLoad && record.pData) n_time = record.pData->nTime;
  GameSceneBase::InitTime(n_time);
}

void GameMain::_InitMenu() {
  if (Level() == 0) {
    SetButtonShow(false);
    return;
  }
  GameSceneBase::_InitMenu();
  // SetButtonShow(true) in the base has just shown the timer, so level 1 has to hide it
  // afterwards.
  if (Level() == 1) pTimer->node().SetActive(false);
}

void GameMain::_InitTime(bool b_play) {
  // The first two levels run no clock.
  if (Level() >= 2) {
    InitTime(0);
  } else {
    pTimer->node().SetActive(false);
  }
  if (!b_play) pSlotCtrl->PauseBoomTime();
}

void GameMain::RebirthLevel(LostType kType) {
  DB::AchUser->SetResurgenceNum(DB::AchUser->ResurgenceNum() + 1);
  GameSceneBase::RebirthLevel(kType);
  // Saved last, so that the record is taken after the base has reset the clock or the blast.
  Global::pRecordMgr->SaveData();
}

void GameMain::OnTutorialsEnd() {
  if (Level() != 0) return;
  if (Node* overlay = node().Find("Tutorials1")) overlay->Destroy();
  TweenMgr::DelayCall(1, Owned([this] {
                        if (Level() == Storage::MaxLevel()) {
                          Storage::SetMaxLevel(Storage::MaxLevel() + 1);
                          neighbours.setStar(0, 3);
                        }
                        // Raised before _InitOne, which builds the tutorial key from it: leaving
                        // level 0 gives "level2".
                        ++Global::pLevel->nCurLv;
                        _InitOne();
                        ResetLevel();
                      }));
}

void GameMain::OnApplicationPause(bool paused) {
  if (paused && Global::pRecordMgr) Global::pRecordMgr->SaveData();
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::GameMain, GameScene::GameSceneBase);

/*
 * Runs a challenge level on the common board screen by overriding the steps that differ. OnCreate
 * makes the challenge manager the current level source, which _InitOne later reads through
 * Global::pLevel, and _winSettlement opens the challenge's own win dialog. The hell scene inherits
 * this and replaces the status step, the tutorial stem and the background change.
 */
#include "flow/challenge/challenge_game_scene.h"

#include <fmt/format.h>

#include "board/save/record_level_mgr.h"
#include "board/tutorials/tutorials_control.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "data/storage.h"
#include "engine/scene/register.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/challenge/win_challenge_dialog.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

namespace Challenge {

float SlotControl::AbsInitSlot() {
  SetSlot();
  DealSpecials();
  return 0.45f;
}

void ChallengeGameScene::OnCreate() {
  GameSceneBase::OnCreate();
  Global::pLevel = Global::pChallenge;
}

void ChallengeGameScene::OnStart() {
  // Nothing of a challenge level is kept as a level in progress.
  if (Global::pRecordMgr) Global::pRecordMgr->pRootLv.reset();
  _start({});
}

void ChallengeGameScene::_InitStatus() {
  // The map's entry tag counts for the first level after entering it, and for no later one.
  _InitStatusBase(SceneMgr::GetData());
  // Rises only when the level at the counter is opened: at 3, opening level 3 makes it 4, and
  // replaying level 2 or 3 then leaves it there.
  if (Global::pChallenge->CurLv() == Storage::NewChallengeLevel())
    Storage::SetNewChallengeLevel(Storage::NewChallengeLevel() + 1);
}

void HellChallengeGameScene::_InitStatus() { _InitStatusBase(SceneMgr::GetData()); }

void ChallengeGameScene::_InitOne() {
  GameSceneBase::_InitOne();
  if (!pTutorialsCtrl || !Global::pLevel->pRootLv) return;
  // The blindfold tutorial is asked for first. The map's own, such as "challenge2" for a row of
  // type 2, follows only if none is playing.
  if (Global::pLevel->pRootLv->blindfold > 0) pTutorialsCtrl->SetKey("HiddenTeacher", true);
  if (!pTutorialsCtrl->IsPlay())
    pTutorialsCtrl->SetKey(fmt::format("{}{}", TutorialStem(), Global::pChallenge->cfg.type), true);
}

void ChallengeGameScene::RebirthLevel(GameScene::LostType kType) {
  DB::AchChallenge->SetResurgenceNum(DB::AchChallenge->ResurgenceNum() + 1);
  GameSceneBase::RebirthLevel(kType);
}

void ChallengeGameScene::_winSettlement(int) {
  SceneMgr::AddSceneDialog<GameResult::WinChallengeDialog>("Prefab/WinChallengeDialog").Show();
}

void HellChallengeGameScene::_replaceBg(int, bool) {}

}  // namespace Challenge

REGISTER_COMPONENT(Challenge::SlotControl, GameScene::SlotControlBase);
REGISTER_COMPONENT(Challenge::ChallengeGameScene, GameScene::GameSceneBase);
REGISTER_COMPONENT(Challenge::HellChallengeGameScene, Challenge::ChallengeGameScene);

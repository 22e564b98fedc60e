/*
 * Runs a level from its opening to its result and keeps the board, clock, combo and score in step.
 * A level is set up by _start, which deals once the bars have slid in, or by ResetLevel, which
 * deals at once; the clock then waits for PlayTimer. The board's later steps ask for a Check
 * through BoardStatus, and SetGameStatus turns it into a win, a shuffle or further play. A loss
 * passes through GoResurgenceDialog, and RebirthLevel prepares the board and clock to go on.
 */
#include "board/game/game_scene_base.h"

#include "board/game/board_report.h"
#include "board/game/board_steps.h"
#include "board/game/judge_control.h"
#include "board/game/slot_control_base.h"
#include "board/game/slot_item.h"
#include "board/hud/combo_crl.h"
#include "board/hud/menu_control.h"
#include "board/hud/score_star_progress.h"
#include "board/hud/time_progress.h"
#include "board/level_mgr/level_mgr.h"
#include "board/props/prop_control.h"
#include "board/tutorials/tutorials_control.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "data/models/user.h"
#include "engine/draw/image.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/anim/animation_control.h"
#include "framework/audio/audio_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "services/analytics/sdk_analytics.h"
#include "services/device/vibration_controller.h"

namespace GameScene {
namespace {

int LevelTime() {
  return Global::pLevel->pRootLv->Time(DB::Difficulty ? DB::Difficulty->Factor() : 0);
}

}  // namespace

void GameSceneBase::OnCreate() {
  Global::pMain = *this;
  DispatcherMgr::On("OnBoomComplete", this, &GameSceneBase::OnBoomComplete);
  DispatcherMgr::On("SetBannerStatus", this, &GameSceneBase::SetBannerStatus);
  DispatcherMgr::On("PauseGame", this, &GameSceneBase::OnPauseEvent);
  DispatcherMgr::On("StoreDialogClose", Owned([] { neighbours.showBanner(true); }));
  DispatcherMgr::On("RefreshCallBack", Owned([] { neighbours.showBanner(false); }));
  DispatcherMgr::On("ReplaceBg", this, &GameSceneBase::_replaceBg);
  pCombo->func_modify_socre = [score = pScore](int n) { score->ModifyScore(n); };
  pCombo->func_update_socre = [score = pScore](int n) { score->UpdateScore(n, true); };
  _replaceBg(neighbours.selectedBackground(), true);
  ReportBoard(*this);
}

void GameSceneBase::_InitMenu() {
  SetButtonShow(true);
  pMenuCtrl->Init();
  pPropCtrl->Init();
}

void GameSceneBase::_InitTime(bool b_play) {
  InitTime(0);
  if (!b_play) pSlotCtrl->PauseBoomTime();
}

void GameSceneBase::_InitStatus() {
  _InitStatusBase(SceneMgr::sEnterIn);
  DispatcherMgr::Emit("Trigger_InitSet");
}

void GameSceneBase::_InitOne() {
  neighbours.showBanner(true);
  AudioMgr::I().PlayMusic(MMath::Random(2) == 0 ? "bgm1" : "bgm2");
  Global::pLevel->SetRootLevelData();
  if (DB::User) DB::User->UpdateGameTotalTime();
}

void GameSceneBase::InitTime(int n_time) {
  // A countdown level gets its full time even when a saved one is passed in; on other levels a
  // value such as 45 is kept.
  const int n = n_time == 0 || Global::pLevel->isCountdownLv() ? LevelTime() : n_time;
  pTimer->InitTime(n, static_cast<float>(n), Owned(&GameSceneBase::OnTimeOutComplete));
}

void GameSceneBase::GoResurgenceDialog(LostType ktype) {
  neighbours.openRevive(ktype);
  // While the status is Lost, PauseGame returns at once, so neither a tap nor a closing dialog
  // resumes the clock through it.
  SetGameStatus(GameStatus::Lost);
}

void GameSceneBase::RebirthLevel(LostType kType) {
  // A blast clears the count and adds up to 30 seconds to the time left. A time-out gives half the
  // level's time, 90 of 180 seconds, except that the base InitTime gives a countdown level all of
  // it.
  if (kType == LostType::BoomBlasts) {
    pSlotCtrl->SetBoomCount(0);
    ModifyTime(30);
  } else {
    InitTime(LevelTime() / 2);
    pSlotCtrl->RecoverBoomTime();
  }
  // With the flag cleared, the next PlayTimer acts again and starts what is held here.
  bPlayTimer = false;
  pSlotCtrl->PauseBoomTime();
  DispatcherMgr::Emit("AnimationHint_Reset");
  // The step that was under way when the level was lost goes on now.
  if (std::exchange(bHeldCheck, false)) SetGameStatus(GameStatus::Check);
}

void GameSceneBase::_winSettlement(int time) {
  if (Global::pNorLevel) Global::pNorLevel->DifficultyLevelUp(time);
  neighbours.openWin();
}

void GameSceneBase::_replaceBg(int id, bool /*isInit*/) {
  if (!bgImage) return;
  // An id without a sprite leaves the present background in place.
  if (Sprite sprite = Sprite::Find(fmt::format("Backgrounds/Background_{}", id))) {
    bgImage->sprite = sprite;
  }
}

void GameSceneBase::_start(Action<> callback) {
  _InitOne();
  Global::pLevel->InitLevelData();
  _InitMenu();
  pScore->Init();
  pCombo->Init();
  for (const auto& [path, from] :
       {std::pair("Node/LayerMenu", 1.f), std::pair("Node/LayerProp", -1.f)}) {
    if (Node* bar = node().Find(path)) {
      TweenMgr::MoveByOff(*bar, bar->localPosition(), {0, from * bar->size().y}, 0.6);
    }
  }
  onOpened = std::move(callback);
  // The delay equals the 0.6 seconds of the bars' slide. The board is set up before _InitTime,
  // which pauses its fuse, and EndOpening comes last so that the callback finds everything ready.
  twOpening = TweenMgr::DelayCall(0.6, Owned([this] {
                                    pSlotCtrl->Init();
                                    _InitStatus();
                                    _InitTime(false);
                                    EndOpening();
                                  }));
}

void GameSceneBase::EndOpening() {
  twOpening.Kill();
  // The exchange empties onOpened before the call, so the callback runs once at most: the later
  // call from OnDestroy finds nothing left to run.
  if (Action<> opened = std::exchange(onOpened, {})) opened();
}

void GameSceneBase::_InitStatusBase(const std::string& level_in) {
  Global::pLevel->timeLevelStart = DateTime::Now();
  DispatcherMgr::Emit("AnimationHint_Reset");
  SDKAnalytics::I().TimeEvent("Level_Quit").TimeEvent("Level_Victory");
  SDKAnalytics::I()
      .Track("Level_Start")
      .RecordLevel()
      .RecordLevelType()
      .Add("LevelIn", level_in)
      .IsNew()
      .Send(true);
}

void GameSceneBase::SetButtonShow(bool show) {
  pMenuCtrl->node().SetActive(show);
  pTimer->node().SetActive(show);
  pPropCtrl->node().SetActive(show);
}

void GameSceneBase::InitLevel() {
  _InitOne();
  ResetLevel();
}

void GameSceneBase::ResetLevel() {
  // A restart during the opening takes its place: the old set-up must not deal again.
  EndOpening();
  bPlayTimer = false;
  bHeldCheck = false;
  Global::pLevel->nCurLayer = 0;
  pSlotCtrl->HideLinkFail();
  NextLayer(false);
  pScore->Init();
  pCombo->Init();
  // NextLayer gives an ordinary level no new time, which lets a later layer go on with the seconds
  // left; a restart therefore sets the clock here.
  _InitTime(false);
}

void GameSceneBase::NextLayer(bool b_play_timer) {
  // This also leaves Win behind: SetGameStatus turns down a Check while the status is Win, so the
  // new layer could not be judged otherwise.
  SetGameStatus(GameStatus::Waiting);
  if (b_play_timer) {
    if (Global::pLevel->isCountdownLv()) {
      RestartCountdown();
    } else if (!bDialogPause) {
      pTimer->Play();
    }
  }
  Global::pLevel->InitLevelData();
  _InitMenu();
  pSlotCtrl->Init();
  _InitStatus();
}

void GameSceneBase::ModifyTime(int n_add) {
  // The gain is capped at the clock's maximum: with 170 of 180 seconds left, adding 30 gives 180.
  // A countdown level is simply refilled.
  const int left = Global::pLevel->isCountdownLv()
                       ? LevelTime()
                       : std::min(pTimer->TimeMax(), pTimer->Time() + n_add);
  pTimer->InitTime(pTimer->TimeMax(), static_cast<float>(left),
                   Owned(&GameSceneBase::OnTimeOutComplete));
}

void GameSceneBase::PlayTimer() {
  // Only the first tap gets through, so later taps cannot undo a pause that a dialog has asked
  // for.
  if (bPlayTimer) return;
  bPlayTimer = true;
  PauseGame(false);
}

void GameSceneBase::PauseGame(bool b_pause) {
  if (kGameStatus == GameStatus::Win || kGameStatus == GameStatus::Lost) return;
  if (b_pause) {
    pCombo->Pause();
    pTimer->Pause();
    pSlotCtrl->PauseBoomTime();
  } else {
    pCombo->Play();
    pTimer->Play();
    pSlotCtrl->PlayBoomTime();
  }
}

void GameSceneBase::OnPauseEvent(bool b_pause) {
  // Noted even when PauseGame refuses because the level is decided, so ResumeGame and
  // RestartCountdown still know that a dialog is open.
  bDialogPause = b_pause;
  PauseGame(b_pause);
}

void GameSceneBase::ResumeGame() {
  if (!bDialogPause && bPlayTimer) PauseGame(false);
}

void GameSceneBase::RestartCountdown() {
  pTimer->RecoveryTime();
  // The refilled countdown is held again while a dialog is open or the first tap has not come.
  if (bDialogPause || !bPlayTimer) pTimer->Pause();
}

// Check is a request to judge the board. A win ends the matter in CheckWin; a board without a link
// stays in Check until the shuffle 0.5 seconds later; any other board goes on to Playing. A Check
// that arrives after a win is dropped, so a late step cannot judge the level twice.
void GameSceneBase::SetGameStatus(GameStatus key) {
  if (key == GameStatus::Check && kGameStatus == GameStatus::Win) return;
  kGameStatus = key;
  if (key != GameStatus::Check) return;
  if (pSlotCtrl->CheckWin()) return;
  if (!pSlotCtrl->CheckSlotHint()) {
    BoardStep(0.5, Owned([this] { pJudgeCtrl->RefreshSlot(); }));
    return;
  }
  SetGameStatus(GameStatus::Playing);
  if (Global::pLevel->isCountdownLv()) RestartCountdown();
}

void GameSceneBase::BoardStatus(GameStatus key) {
  if (kGameStatus == GameStatus::Lost || kGameStatus == GameStatus::Pause) {
    // Only the fact that a step asked is kept, not its key: whatever status was requested, the
    // revive runs a Check, which works out the right one from the board.
    bHeldCheck = true;
    return;
  }
  SetGameStatus(key);
}

void GameSceneBase::OnTimeOutComplete() { GoResurgenceDialog(LostType::TimeOut); }

void GameSceneBase::OnBoomComplete(SlotItem& slot) {
  VibrationController::Impact();
  AudioMgr::I().PlaySound("boom");
  PauseGame(true);
  // From now until the loss or a new deal, BoardStatus holds back the steps still pending, so none
  // of them sets the level playing during the blast.
  SetGameStatus(GameStatus::Pause);
  if (!pAniBoomCtrl) {
    GoResurgenceDialog(LostType::BoomBlasts);
    return;
  }
  // Among the board's effects, the blast goes with a restart's deal and takes its loss along.
  Node& blast = Clone(pAniBoomCtrl->node(), pSlotCtrl->AnimationLayer());
  blast.SetLocalPosition(slot.node().localPosition());
  blast.SetActive(true);
  blast.Require<AnimatorControl>().SetEventFinishOnce(
      Owned([this](const std::string&) { GoResurgenceDialog(LostType::BoomBlasts); }));
}

void GameSceneBase::NextLevel(int time) {
  // The clock goes first, so that it cannot run out behind the win dialog.
  pTimer->Kill();
  pCombo->Init();
  _winSettlement(time);
  SceneMgr::CloseWaiting();
}

void GameSceneBase::SetBannerStatus(bool b_sure) {
  if (tfBanner) tfBanner->SetActive(b_sure);
}

}  // namespace GameScene

REGISTER_COMPONENT(GameScene::GameSceneBase, Component, bgImage, pTimer, pCombo, pScore,
                   pTutorialsCtrl, pSlotCtrl, pJudgeCtrl, pMenuCtrl, pPropCtrl, tfGold, tfBanner,
                   pAniBoomCtrl);

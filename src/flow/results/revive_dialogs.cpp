/*
 * Takes a lost level from the revive offer to its end. ResurgenceDialog pauses the game and counts
 * down six seconds; when they run out it closes, a fail banner shows, and LostDialog follows.
 * InitResurgenceSet serves both dialogs: an advert or gold pays for a revive, which closes the
 * dialog and hands the level back through board.rebirth. LostDialog clears the level's record,
 * then restarts the level or goes home, and both of these break the winning streak.
 */
#include "flow/results/revive_dialogs.h"

#include <cmath>

#include "board/level_mgr/level_mgr.h"
#include "board/save/record_level_mgr.h"
#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "data/wallet/prop_mng.h"
#include "economy/banners/settlement_dialog.h"
#include "economy/free_gold/free_gold_dialog.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/results/result_board.h"
#include "flow/results/revive_mgr.h"
#include "flow/results/reward_widgets.h"
#include "flow/streak/activity_mgr.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "services/adverts/placements.h"
#include "services/analytics/sdk_analytics.h"

namespace GameResult {
namespace {

// The buttons reach the countdown by this id alone. The lost dialog starts no such tween, and the
// offer's is killed before that dialog opens.
constexpr const char* kTimer = "ResurgenceTimer";

}  // namespace

void InitResurgenceSet::OnCreate() {
  pDialog = node().Get<DialogBase>();
  Refresh();
}

// JudgeAd comes before Left, because it may reset an old day's count that Left would otherwise
// subtract. With isFail set, the advert button and the panel's height are left as they are; a
// limit of -1 hides the count.
void InitResurgenceSet::Refresh() {
  if (!isFail) {
    const bool allowed = Global::pReviveMgr->JudgeAd();
    tfBtnAdv->SetActive(allowed);
    if (allowed) {
      Node& count = tfBtnAdv->At("Num");
      count.SetActive(cf_const::failAdResurgenceNum != -1);
      count.At("Value").Require<Text>().text = std::to_string(Global::pReviveMgr->Left());
    }
    if (pDialog && pDialog->tfRoot)
      pDialog->tfRoot->SetSize({pDialog->tfRoot->size().x, allowed ? 740.0f : 630.0f});
  }
  tfBtnGold->At("Row/Label").Require<Text>().text = std::to_string(cf_const::resurgenceNeedGold);
}

// The countdown stands still while the advert shows. "succ" revives if the dialog still takes
// taps, "fail" shows a tip and resumes the countdown after it, and other answers resume it at
// once.
void InitResurgenceSet::ClickBtnAdvRebirth(MButton& btn) {
  if (!bActive || pDialog->IsClosing()) return;
  btn.SetInteractable(false);
  Tween::PauseId(kTimer);
  // Held as a Ref because the button may be gone by the time the advert answers.
  const Ref<MButton> button = btn;
  Global::ShowRewardedVideo(Owned([this, button](const std::string& answer) {
                              if (button) button->SetInteractable(true);
                              if (answer == "succ" && bActive && !pDialog->IsClosing()) {
                                // Cleared before the revive is counted, so that neither button can
                                // pay again while the dialog closes.
                                bActive = false;
                                Global::pReviveMgr->Use();
                                return _Rebirth("Ads");
                              }
                              if (answer != "fail") return Tween::PlayId(kTimer);
                              Global::CreateTipDialog("Language68", false,
                                                      [](bool) { Tween::PlayId(kTimer); });
                            }),
                            REWARD_PLACE::AdRevive);
}

void InitResurgenceSet::ClickBtnGoldRebirth(MButton& btn) {
  if (!bActive || pDialog->IsClosing()) return;
  if (Global::pProp->money() < cf_const::resurgenceNeedGold) {
    // The countdown waits while an offer of gold shows; with none to show, while the player
    // reads why nothing happened.
    const Action<> resume = [] { Tween::PlayId(kTimer); };
    Tween::PauseId(kTimer);
    if (GiftDataMgr::ins().TryPopGiftImmediately(GiftTriggerType::Gold, resume, false)) return;
    Tween::PauseId(kTimer);
    Global::CreateTipDialog("NotEnoughGold", false, [resume](bool) { resume(); });
    return;
  }
  // The tap is used up before the gold is taken; a second tap then returns at the first check and
  // is not charged.
  bActive = false;
  btn.SetInteractable(false);
  Global::pProp->Modify(PropID::Money, -cf_const::resurgenceNeedGold, true, "Rebirth");
  _Rebirth("Coin");
}

void InitResurgenceSet::_Rebirth(const std::string& type) {
  Tween::KillId(kTimer);
  const LostType kind = kType;
  pDialog->Close([kind] {
    DispatcherMgr::Emit("PauseGame", false);
    AudioMgr::I().ResumeMusic();
    // The lost dialog has already cleared the record, so a revive from there has to save the level
    // again.
    if (Global::pRecordMgr) Global::pRecordMgr->SaveLevel();
    if (board.rebirth)
      board.rebirth(kind);
    else
      RecordError("The board cannot revive");
  });
  SDKAnalytics::I()
      .Track("Level_Revive")
      .RecordLevel()
      .Add("FailType", EnumName(kind))
      .Add("Type", type)
      .Add("Time", Ask(board.timeLeft, "time"))
      .IsNew()
      .Send(false);
}

// Only a timeout on a normal level lowers the difficulty. The buttons stay dead from here until
// Open calls StartCountdown, so a tap during the opening neither pays nor touches a countdown that
// does not run yet.
void ResurgenceDialog::Show(LostType kind) {
  if (kind == LostType::TimeOut && Global::pLevel && Global::pLevel == Global::pNorLevel)
    Global::pNorLevel->DifficultyLevelDown();
  DispatcherMgr::Emit("PauseGame", true);
  AudioMgr::I().PauseMusic();
  kType = pResurgence->kType = kind;
  pResurgence->bActive = false;
  textMsg->text = "6";
  LanguageExtend::SetLKey(textHint, kind == LostType::TimeOut ? "Language126" : "Language127");
  Open(Owned(&ResurgenceDialog::StartCountdown));
  DispatcherMgr::Emit("AnimationHint_Pause");
}

void ResurgenceDialog::StartCountdown() {
  pResurgence->bActive = true;
  TweenMgr::NumberTo(6.0, 6.0, 0.0, Owned([this](double v) {
                       // At v = 4.2 the number is 4 and the image is filled to 0.7. Text and sound
                       // change only with the number; the clamp below gives 6 the sound of 5, and
                       // 0 the sound of 1.
                       const int n = static_cast<int>(std::floor(v));
                       imgTitle->fillAmount = static_cast<float>(v / 6);
                       if (n == nShown) return;
                       nShown = n;
                       AudioMgr::I().PlaySound("countdown" + std::to_string(std::clamp(n, 1, 5)));
                       textMsg->text = std::to_string(n);
                     }))
      .SetEase(Ease::Linear)
      .SetId(kTimer)
      .SetOwner(*this)
      .OnComplete(Owned(&ResurgenceDialog::OpenLostDialog));
}

void ResurgenceDialog::OpenLostDialog() {
  // Taps stop counting here, so no revive can be bought while the offer closes.
  pResurgence->bActive = false;
  Tween::KillId(kTimer);
  const LostType kind = kType;
  Close([kind] {
    auto& banner = SceneMgr::AddNode<SettlementDialog>("Prefab/SettlementFailDialog");
    banner.ShowFail(1.5, [kind] { SceneMgr::AddNode<LostDialog>("Prefab/LostDialog").Show(kind); });
  });
}

// Makes the loss final: the loss count goes up, and the level's task progress and its record are
// cleared before the dialog opens.
void LostDialog::Show(LostType kind) {
  if (Global::isChallengeLv) {
    DB::AchChallenge->SetLoseNum(DB::AchChallenge->LoseNum() + 1);
    LanguageExtend::SetLBaseKey(textLv, "Language81");
  } else {
    DB::AchUser->SetLoseNum(DB::AchUser->LoseNum() + 1);
  }
  Global::pTask->ClearTemValue();
  if (Global::pRecordMgr) Global::pRecordMgr->Clear();
  // The level number counts from 0, so 41 is shown as 42; without a level the text gets 1.
  LanguageExtend::SetLBy(textLv, {Global::pLevel ? Global::pLevel->nCurLv + 1 : 1});
  DispatcherMgr::Emit("PauseGame", true);
  AudioMgr::I().PauseMusic();
  AudioMgr::I().PlaySound("Fail");
  _kType = pResurgence->kType = kind;
  rewardCtr->Init();
  tfHintTime->SetActive(kind == LostType::TimeOut);
  tfHintBoom->SetActive(kind == LostType::BoomBlasts);
  free->Init();
  const Game::Activity::WinningStreak::ActivityMgr& streak =
      Game::Activity::WinningStreak::ActivityMgr::I();
  const bool running = streak.IsActivityEnable() && !streak.IsAllRewardComplete();
  objWinningStreak->SetActive(running);
  objChestAndPig->SetActive(!running);
  Open();
  WithPropUses(SDKAnalytics::I().Track("Level_Fail").RecordLevel())
      .Add("FailType", EnumName(kind))
      .Add("RemainTile", Ask(board.residue, "tiles left"))
      .IsNew()
      .Send(false);
  DispatcherMgr::Emit("AnimationHint_Pause");
}

// The retry waits for the interstitial's answer but ignores what it says, so it goes on whether or
// not an advert was shown.
void LostDialog::ClickBtnAgain(MButton& btn) {
  btn.SetInteractable(false);
  Global::ShowLvInterstitial(Owned([this](const std::string&) { _again(); }),
                             INTER_PLACE::Settlement);
}

// Only giving up breaks the streak, on any board: a revive from here goes on with it.
void LostDialog::_breakStreak() const {
  Game::Activity::WinningStreak::ActivityMgr::I().ClearWinningStreak(EnumName(_kType));
}

void LostDialog::_again() {
  DispatcherMgr::Emit("PauseGame", false);
  // The callback captures nothing, so it does not depend on the dialog still existing;
  // _breakStreak reads _kType and therefore stays outside.
  Close([] {
    AudioMgr::I().ResumeMusic();
    Tell(board.resetLevel, "restart");
    // The level in progress was dropped with the loss; the retry is a new one to keep.
    if (Global::pRecordMgr) Global::pRecordMgr->SaveLevel();
  });
  _breakStreak();
}

void LostDialog::ClickBtnGoHome(MButton& btn) {
  btn.SetInteractable(false);
  Global::ShowLvInterstitial(Owned([this](const std::string&) { _home(); }),
                             INTER_PLACE::Settlement);
}

void LostDialog::_home() {
  DispatcherMgr::Emit("PauseGame", false);
  // Unlike a retry, going home saves no new record here.
  Close([] {
    AudioMgr::I().ResumeMusic();
    Global::GoMainScene("GameScene");
  });
  _breakStreak();
  SDKAnalytics::I().Track("Level_Quit").RecordLevel().IsNew().Send(false);
}

}  // namespace GameResult

using GameResult::InitResurgenceSet;
using GameResult::LostDialog;
using GameResult::ResurgenceDialog;
REGISTER_COMPONENT(InitResurgenceSet, Component, tfBtnAdv, tfBtnGold, isFail, ClickBtnAdvRebirth,
                   ClickBtnGoldRebirth);
REGISTER_COMPONENT(ResurgenceDialog, DialogBase, imgTitle, textMsg, textHint, pResurgence);
REGISTER_COMPONENT(LostDialog, DialogBase, rewardCtr, textLv, tfHintTime, tfHintBoom, pResurgence,
                   free, objWinningStreak, objChestAndPig, ClickBtnAgain, ClickBtnGoHome);

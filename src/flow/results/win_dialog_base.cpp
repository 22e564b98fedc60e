/*
 * Takes a won level's dialog from hidden buttons to the way out. A subclass records its result,
 * fills the "WinDialog" chain and then calls _start, which hides the buttons and the banner, lets
 * InitBtn pick the offers and opens the dialog. When the opening ends, the stars and the reward
 * strip play, and the strip's callback moves the chain on; its last step has to reach _showBtn.
 * Between the two, the active flags of btnNext and tfBanner carry InitBtn's choice. Exits such as
 * _GoHome do their work in the close callback.
 */
#include "flow/results/win_dialog_base.h"

#include <algorithm>

#include "board/level_mgr/level_manager_base.h"
#include "board/save/record_level_mgr.h"
#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "economy/links/rate_us_dialog.h"
#include "economy/reward/reward_type.h"
#include "economy/subscription/subscription_mgr.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/group.h"
#include "engine/scene/register.h"
#include "flow/challenge/challenge_scene.h"
#include "flow/results/result_board.h"
#include "flow/results/reward_widgets.h"
#include "flow/streak/activity_dialog.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/events/linear_trigger.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "minigames/park/amusement_park_mgr.h"
#include "services/adverts/placements.h"
#include "services/analytics/sdk_analytics.h"

namespace GameResult {

namespace {

/// Between the row of buttons and the way on below it.
constexpr float kRowGap = 16;

}  // namespace

void WinDialogBase::OnCreate() { pDialog = node().Get<DialogShow>(); }

void WinDialogBase::Show() {
  AudioMgr::I().PauseMusic();
  DispatcherMgr::Emit("AnimationHint_Pause");
}

// The result has to be recorded and the chain filled before this call: InitBtn reads the first,
// and OpenAniFinish starts the second.
void WinDialogBase::_start() {
  Global::pSubscription->completeLvNum += 1;
  btnHome->node().SetActive(false);
  // Must come before InitBtn, which may turn btnNext on again; _showBtn takes an active btnNext as
  // the sign that gold is on offer.
  btnNext->node().SetActive(false);
  btnAdv->node().SetActive(false);
  // A template may leave out the contents it never shows.
  for (const Ref<Node>& content : {tfParkGo, tfChallengeGo, tfMagicCubeGo, tfWinningStreakGo})
    if (content) content->SetActive(false);
  tfBanner->SetActive(false);
  // nCurLv counts from 0 and players see numbers from 1, so index 11 is shown as level 12.
  LanguageExtend::SetLBy(textLv, {Global::pLevel->nCurLv + 1});
  rewardCtr->Init();
  InitBtn();
  pStarCountCtrl->InitCompare();
  pDialog->Open(Owned(&WinDialogBase::OpenAniFinish));
  WithPropUses(SDKAnalytics::I().Track("Level_Victory").RecordLevel()).IsNew().Send(false);
}

void WinDialogBase::OpenAniFinish() {
  scTitle->Play("show", Animator::Wrap::Hold);
  scTitle->Queue("loop", Animator::Wrap::Loop);
  // Set before the strip runs, because its callback and later chain steps clear it when a dialog
  // of their own opens. If it is still true in _showBtn, the rating prompt may be asked for.
  bOpenCondition = true;
  pStarCountCtrl->InitStar();
  rewardCtr->JudgeEnterDialog(Owned([this](bool opened) {
    if (opened) bOpenCondition = false;
    LinearTrigger::Next("WinDialog");
  }));
}

void WinDialogBase::ShowNextWord() {
  btnAdv->node().At("Word").SetActive(true);
  btnAdv->node().At("AdvLayer").SetActive(false);
}

void WinDialogBase::ShowAdvGold() {
  bAdvGold = true;
  btnAdv->node().At("Word").SetActive(false);
  btnAdv->node().At("AdvLayer").SetActive(true);
  btnAdv->node().At("AdvLayer/Value").Require<Text>().text =
      "+" + std::to_string(cf_const::WinAdvGoldNum);
  // Active but scaled to nothing and untappable: the button stays unseen while the chain runs, yet
  // _showBtn can tell that it was chosen and scales it up.
  btnNext->node().SetActive(true);
  btnNext->SetInteractable(false);
  btnNext->node().scale = {0, 0};
  // The row above moves up, so that the way on without the gold fits below it in the panel.
  const Node& next = btnNext->node();
  // The lowest bottom edge allowed for the upper row. With btnNext at y -200 and 80 high, top is
  // -200 + 40 + 16 = -144, so a button 100 high has its centre at -94 or above. The max leaves a
  // button alone that is already higher.
  const float top = next.anchoredPosition.y + next.size().y / 2 + kRowGap;
  for (const Ref<MButton>& button : {btnHome, btnAdv}) {
    Node& row = button->node();
    row.anchoredPosition.y = std::max(row.anchoredPosition.y, top + row.size().y / 2);
  }
}

void WinDialogBase::ClickBtnNext(MButton& btn) { ClickBtnNextLevel(btn); }

void WinDialogBase::ClickBtnAdv(MButton& btn) {
  // One button has two meanings: after ShowAdvGold it plays the video, otherwise it is the
  // subclass's plain way on.
  if (bAdvGold) return ClickBtnAdvGold(btn);
  ClickBtnNextLevel(btn);
}

void WinDialogBase::ClickBtnAdvGold(MButton& btn) {
  btn.SetInteractable(false);
  // The answer arrives in a callback, so the button is held by a Ref and tested there before it is
  // used again.
  const Ref<MButton> button = btn;
  Global::ShowRewardedVideo(Owned([this, button](const std::string& answer) {
                              if (answer != "succ") {
                                if (button) button->SetInteractable(true);
                                // An answer that is neither "succ" nor "fail" just makes the
                                // button tappable again, without a tip.
                                if (answer == "fail") Global::CreateTipDialog("Language68");
                                return;
                              }
                              AudioMgr::I().PlaySound("getRew");
                              Global::CreateRewardDialog(
                                  "0|" + std::to_string(cf_const::WinAdvGoldNum), "",
                                  [] { _NextLevel(); }, REWARD_PLACE::None, RewardType::None,
                                  "Next");
                              pDialog->Close();
                            }),
                            REWARD_PLACE::AdNextGiveCoin);
}

void WinDialogBase::_showBtn() {
  LinearTrigger::Clear("WinDialog");
  // Asked only when neither the strip nor a chain step has cleared the flag, so the prompt does
  // not follow those dialogs.
  if (bOpenCondition) RateUsDialog::ShowRate({});
  for (const Ref<MButton>& button : {btnHome, btnAdv}) {
    button->node().SetActive(true);
    TweenMgr::ScaleMinToMax(button, 0, 1, 0.1);
  }
  // Either the plain way on or the banner is revealed, never both; btnNext wins if both are
  // active.
  if (btnNext->node().active()) {
    btnNext->SetInteractable(true);
    TweenMgr::ScaleMinToMax(btnNext, 0, 1, 0.1);
  } else if (tfBanner->active()) {
    SetCanvasGroupShow(*tfBanner, true);
    TweenMgr::ScaleMinToMax(tfBanner, 0, 1, 0.1);
  }
}

void WinDialogBase::ChooseBanner(const Ref<Node>& content) {
  content->SetActive(true);
  tfBanner->SetActive(true);
  // The banner is active from here on but transparent and deaf to taps, until _showBtn finds it
  // active and reveals it.
  SetCanvasGroupShow(*tfBanner, false);
}

void WinDialogBase::SetCanvasGroupShow(Node& tf, bool show) {
  Group& group = tf.Require<Group>();
  group.interactable = show;
  group.alpha = show ? 1 : 0;
}

void WinDialogBase::ClickBtnParkGo(MButton& btn) {
  btn.SetInteractable(false);
  _goAmusementPark();
}

void WinDialogBase::ClickBtnChallengeGo(MButton& btn) {
  btn.SetInteractable(false);
  _goChallenge();
}

void WinDialogBase::ClickBtnWinningStreakGo(MButton&) {
  // The event dialog comes over this one; its play button goes on to the next level from here.
  Game::Activity::WinningStreak::ActivityDialog::OpenForNextLevel(CloseToNextLevel());
}

void WinDialogBase::_goChallenge() {
  pDialog->Close([] {
    AudioMgr::I().ResumeMusic();
    Challenge::OpenMap("Banner");
  });
}

void WinDialogBase::_goAmusementPark() {
  pDialog->Close([] {
    AudioMgr::I().ResumeMusic();
    Global::pParkMgr->EnterPark("Banner");
  });
}

Action<> WinDialogBase::CloseToNextLevel() {
  return Owned([this] { _Close([] { _NextLevel(); }); });
}

void WinDialogBase::_Close(Action<> callback) {
  // The advert comes first and its answer is ignored, so the dialog closes and `callback` follows
  // whatever the answer was.
  Global::ShowLvInterstitial(
      Owned([this, callback](const std::string&) { pDialog->Close(callback); }),
      INTER_PLACE::Settlement);
}

void WinDialogBase::_NextLevel() {
  Global::bLoginInterstitial = false;
  // Decided before nCurLv is touched: the adventure path leaves the normal level's index as it is.
  if (Global::IsAdventureLevel(DB::User->AdventureMaxLv()))
    return Global::GoAdventureLevel("GameScene", false);
  AudioMgr::I().ResumeMusic();
  // The index moves on before the board is told to prepare and restart, so both requests are made
  // with the new level current.
  Global::pLevel->nCurLv += 1;
  Tell(board.initOne, "prepare the next level");
  Tell(board.resetLevel, "restart");
  // A new root for the level in progress: without it nothing of this level would be saved.
  if (Global::pRecordMgr) Global::pRecordMgr->SaveLevel();
}

void WinDialogBase::_GoStarMap() {
  // Read up front and captured by value, so the close callback needs nothing from the dialog.
  // Until the flag is set, the way leads through MainScene instead of straight to StarMapScene.
  const bool taught = StorageMgr::GetBool("StarMapTeacher", false);
  pDialog->Close([taught] {
    AudioMgr::I().ResumeMusic();
    SceneMgr::SetData(taught ? "Switch" : "StarMapTeacher");
    SceneMgr::LoadScene(taught ? "StarMapScene" : "MainScene", "GameScene");
  });
}

void WinDialogBase::_GoHome() {
  pDialog->Close([] {
    AudioMgr::I().ResumeMusic();
    Global::GoMainScene("GameScene");
  });
}

void WinDialogBase::ClickBtnGoHome(MButton& btn) {
  btn.SetInteractable(false);
  // _GoHome closes the dialog itself, so only the advert is put in front of it; going through
  // _Close would close twice.
  Global::ShowLvInterstitial(Owned([this](const std::string&) { _GoHome(); }),
                             INTER_PLACE::Settlement);
}

void WinDialogBase::ClickBtnRestart(MButton& btn) {
  btn.SetInteractable(false);
  // nCurLv stays as it is and initOne is not sent, so the same level starts again.
  _Close([] {
    AudioMgr::I().ResumeMusic();
    Tell(board.resetLevel, "restart");
    if (Global::pRecordMgr) Global::pRecordMgr->SaveLevel();
  });
}

}  // namespace GameResult

using GameResult::WinDialogBase;
// pDialog is not listed because OnCreate takes it from the dialog's own node.
REGISTER_COMPONENT(WinDialogBase, Component, pStarCountCtrl, rewardCtr, scTitle, textLv, btnHome,
                   btnNext, btnAdv, tfBanner, tfParkGo, tfChallengeGo, tfMagicCubeGo,
                   tfWinningStreakGo, ClickBtnGoHome, ClickBtnRestart, ClickBtnAdv, ClickBtnNext,
                   ClickBtnParkGo, ClickBtnChallengeGo, ClickBtnWinningStreakGo);

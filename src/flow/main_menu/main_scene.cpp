/*
 * Runs the main menu: it decides which buttons show, keeps two countdowns going and opens the
 * pop-ups and features behind the buttons. Refresh does the whole pass, at the start and again on
 * an account update: texts, challenge state, gates, then either a tutorial or the pop-ups. Gate
 * compares the highest level with the unlock levels, while GateEconomy holds the part that
 * purchases and claims can change and so also runs alone. The pop-ups go from PlayAni to _bgTip,
 * each stage waiting for the dialog before it.
 */
#include "flow/main_menu/main_scene.h"

#include "board/tutorials/tutorials_control.h"
#include "data/config/cfbt_records.h"
#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "economy/backgrounds/bg_dialog.h"
#include "economy/backgrounds/bg_mgr.h"
#include "economy/backgrounds/theme_and_bg_dialog.h"
#include "economy/battle_pass/battle_token_dialog.h"
#include "economy/battle_pass/battle_token_mgr.h"
#include "economy/free_gold/free_gold_dialog.h"
#include "economy/free_gold/free_gold_mgr.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/sign_in/sign_in_dialog.h"
#include "economy/sign_in/sign_in_mgr.h"
#include "economy/store/store_dialog.h"
#include "economy/store/stores_mgr.h"
#include "economy/subscription/subscription_dialog.h"
#include "economy/subscription/subscription_mgr.h"
#include "economy/turntable/turntable_dialog.h"
#include "economy/turntable/turntable_mgr.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/challenge/challenge_scene.h"
#include "flow/pig_bank/init_set_pig_bank.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "flow/pvp/pvp_dialog.h"
#include "flow/star_map/star_map_mgr.h"
#include "flow/streak/activity_mgr.h"
#include "flow/streak/activity_views.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "minigames/park/amusement_park_mgr.h"
#include "services/adverts/ad_manager.h"

void MainScene::OnCreate() {
  Game::Activity::WinningStreak::ActivityMgr::I().CheckIssue();
  DispatcherMgr::On("Update_Account", Owned(&MainScene::Refresh));
  DispatcherMgr::On("RefreshCallBack", Owned(&MainScene::GateEconomy));
  DispatcherMgr::On("IAPInitFinishedCallBack", Owned(&MainScene::GateEconomy));
}

void MainScene::OnStart() { Refresh(); }

// Tells whether a tap on the level button would land now. It hit-tests the centre of that button
// in the current scene, so anything touchable lying over it, such as an open dialog, makes the
// answer false, as does a scene switch.
bool MainScene::TakesTaps() {
  const MainScene* menu = SceneMgr::objCurScene ? SceneMgr::objCurScene->Get<MainScene>() : nullptr;
  if (!menu || SceneMgr::IsSwitching()) return false;
  const Node& button = *menu->lvTex->node().parent();
  const Touchable* reached = Input::Get().HitTest(button.WorldBounds().center()).press;
  return reached && &reached->node() == &button && reached->IsTappable();
}

void MainScene::Refresh() {
  AdManager::I().BannerHide();
  // Covers the menu while it is being set up; the tutorial branch below or PlayAni takes it off
  // again.
  mask->SetActive(true);
  AudioMgr::I().StopMusic();
  LanguageExtend::SetLEvent(
      lvTex, Owned([this] { LanguageExtend::SetLBy(lvTex, {Storage::MaxLevel() + 1}); }));
  // Runs the handler just registered, so the label is filled now and by the same code after a
  // language change. A highest level of 11 reads as 12, the next one to play.
  LanguageExtend::ExecuteLEvent(lvTex);
  LanguageExtend::SetLEvent(starNameTex, Owned([this] {
                              starNameTex->text =
                                  LanguageExtend::TextOrKey(Global::pStarMapMgr->GetCurStarName());
                              // An empty name hides the whole frame, not just the text.
                              starNameTex->node().parent()->SetActive(!starNameTex->text.empty());
                            }));
  LanguageExtend::ExecuteLEvent(starNameTex);
  RefreshChallenge();
  RestartChallengeCountdown();
  Gate();
  // A tutorial goes before the pop-ups: PlayAni is reached only if none is playing.
  pTutorialsCtrl->SetKey(SceneMgr::GetData(), true).Play();
  if (pTutorialsCtrl->IsPlay()) {
    mask->SetActive(false);
  } else {
    PlayAni();
  }
  DB::User->UpdateGameTotalTime();
}

void MainScene::Gate() {
  const int m = Storage::MaxLevel();
  bottomBg->SetActive(m >= cf_const::unLockBottomLv);
  const bool pig = m >= cf_const::unLockPigLv;
  // Refreshed before the button is shown, and left alone below the unlock level.
  if (pig) pigBtn->Require<InitSetPigBank>().RefreshBankData();
  pigBtn->SetActive(pig);
  GateParkGames(m);
  node().At("Node/LeftCenter/PVPBtn").SetActive(m >= cf_const::unLockPVPLv);
  // Shown a little before it opens, so that a tap can tell when it will.
  node().At("Node/TopBg/ChallengeBtn").SetActive(m > 7);
  GateEconomy();
}

// A game needs both its level and at least one ticket left, so its button goes away once the
// tickets are spent.
void MainScene::GateParkGames(int m) {
  node()
      .At("Node/RightCenter/Algorithm")
      .SetActive(m >= cf_const::unlockMatchTile && DB::AmuPark->GetTickets("MatchTile") > 0);
  node()
      .At("Node/RightCenter/TorvexCube")
      .SetActive(m >= cf_const::unlockMagicCube && DB::AmuPark->GetTickets("MagicCube") > 0);
}

// Works from the current counts, claims and prices on each call, so it can be repeated freely. It
// serves as the callback of the gold, turntable and pass dialogs and of the finished shop setup.
void MainScene::GateEconomy() {
  const int m = Storage::MaxLevel();
  const bool luck = m >= cf_const::unLockLuckLv && Global::pTurntable->GetNum() > 0;
  node().At("Node/RightCenter/LuckBtn").SetActive(luck);
  luckTip->SetActive(luck);
  const bool gold = m >= cf_const::unLockFreeGoldLv && Global::pFreeGold->IsClick();
  node().At("Node/RightCenter/FreeGoldBtn").SetActive(gold);
  goldTip->SetActive(gold);
  // The row can be null, so the pointer is tested before its price. An offer without a price stays
  // hidden.
  const cfbt_Stores* noAds = StoresMgr::GetExeAd();
  node()
      .At("Node/LeftCenter/ExeAdBtn")
      .SetActive(m >= cf_const::unLockExeAd && !Global::pStores->ExeAd() && noAds &&
                 !noAds->price.empty());
  vipObj->SetActive(Global::pSubscription->JudgeSubscribed());
  Node& pass = node().At("Node/LeftCenter/BattleTokenBtn");
  const bool showPass = Global::pBattleTokenMgr->JudgeShow();
  pass.SetActive(showPass);
  if (showPass) {
    pass.At("Tip").SetActive(Global::pBattleTokenMgr->JudgeHasCanReceive());
    RestartPassCountdown();
  }
}

void MainScene::RestartPassCountdown() {
  // GateEconomy comes here again and again; without this, several countdowns would write to the
  // same label.
  twPass.Kill();
  const int left = Global::pBattleTokenMgr->GetSurTime();
  btTimeTex->text = BattleTokenDialog::SeasonText(left);
  // Counting from left to 0 in left seconds at an even pace takes off one each second.
  twPass = TweenMgr::NumberTo(left, left, 0, Owned([this](int seconds) {
                                btTimeTex->text = BattleTokenDialog::SeasonText(seconds);
                              }))
               .SetEase(Ease::Linear);
}

void MainScene::RefreshChallenge() {
  const Challenge::ChallengeMgr& challenge = *Global::pChallenge;
  hellChallengeIcon->SetActive(challenge.IsHellMode());
  challengeIcon->SetActive(!challenge.IsHellMode());
  // The tip needs the challenge unlocked, its Dialog() test passed and the chest not yet received.
  challengeTip->SetActive(Storage::MaxLevel() >= cf_const::unLockChallenge && challenge.Dialog() &&
                          !challenge.IsReceived());
}

void MainScene::RestartChallengeCountdown() {
  chTw.Kill();
  // Holds its own reference to the label instead of this. 3725 seconds read 01:02:05: one hour, 62
  // % 60 minutes and 5 seconds.
  const auto show = [text = chTimeTex](int left) {
    text->text = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
  };
  const int left = Global::pChallenge->GetTimeRemaining();
  show(left);
  chTw =
      TweenMgr::NumberTo(left, left, 0, Owned(show)).SetEase(Ease::Linear).OnComplete(Owned([this] {
        // The reset comes first, so that the icons and the next countdown are taken from the new
        // period. The countdown then starts itself anew for as long as the menu lives.
        Global::pChallenge->Reset();
        RefreshChallenge();
        RestartChallengeCountdown();
      }));
}

void MainScene::PlayAni() {
  mask->SetActive(false);
  // Below the sign-in level the background gift and the sign-in are passed over, but the offers in
  // _bgTip still get their turn.
  if (Storage::MaxLevel() < cf_const::unLockSignInLv) return _bgTip(0);
  // A seasonal background is given once a run, after the sign-in when that is due.
  const cfbt_Background* gift = Global::pBg->IsSettlementTip();
  // The id is copied out because the sign-in's callback needs it later; 0 stands for no gift.
  const int bgId = gift ? gift->id : 0;
  Global::pBg->isFirstEnter = false;
  // The sign-in opens only while a rewarded advert is ready. When it does open, the rest of the
  // chain waits for its callback.
  if (AdManager::I().RewardReady() && Global::pSignIn->Judge()) {
    auto& signIn = SceneMgr::AddNode<SignInDialog>("Prefab/SignInDialog");
    signIn.cback = Owned([this, bgId](bool) { _bgTip(bgId); });
    signIn.Show();
    return;
  }
  _bgTip(bgId);
}

// With an id, it saves the background and shows its tip, whose callback calls this function again
// with 0. With 0 it goes straight to the offers, so a gift and an offer do not open together.
void MainScene::_bgTip(int bgId) {
  if (bgId != 0) {
    Global::pBg->Save(bgId);
    SceneMgr::AddNode<ThemeAndBg::BgTipDialog>("Prefab/BgTipDialog").Show(bgId, Owned([this] {
                                                                            _bgTip(0);
                                                                          }));
    return;
  }
  // At most one of these opens.
  if (Game::Activity::WinningStreak::ActivityBtnSet::EntryPopUp()) return;
  if (GiftDataMgr::ins().TryPopGift()) return;
  if (Global::pSubscription->ConsiderOffer())
    return SceneMgr::AddNode<SubscriptionDialog>("Prefab/SubscriptionDialog").Show("Window");
  const bool fromBoard = SceneMgr::sEnterIn == "GameScene";
  // The pig bank opens by itself only on the way back from a game. PigFirst is cleared as it opens
  // and set again by the daily bookkeeping, which limits this to once per daily renewal.
  if (Storage::MaxLevel() >= cf_const::unLockPigLv && PigBankData::I().IsCanBuy() && fromBoard &&
      DB::User->PigFirst()) {
    DB::User->SetPigFirst(false);
    MButton& button = pigBtn->Require<MButton>();
    // Goes through the button's own click handler, so the bank opens just as it does on a tap.
    pigBtn->Require<InitSetPigBank>().ClickPig(button);
  }
}

void MainScene::ClickLv(MButton& btn) {
  // Keeps a second tap from starting the level again while the scene changes; the other buttons
  // that leave the menu do the same.
  btn.SetInteractable(false);
  Global::GoGameLevel("MainScene");
}

void MainScene::ClickChallenge(MButton& btn) {
  // Both refusals give the same tip, which names the unlock level. The button can already be
  // visible at this point, because Gate shows it by a level test of its own.
  if (Storage::MaxLevel() < cf_const::unLockChallenge || !Global::pChallenge->Dialog()) {
    Global::CreateTipDialog(LanguageExtend::Localized("Language222", {cf_const::unLockChallenge}));
    return;
  }
  btn.SetInteractable(false);
  Challenge::OpenMap("Icon");
}

void MainScene::ClickAmusementPark(MButton& btn) {
  // The tab bar answers a tap on the locked park tab with its tip.
  if (Storage::MaxLevel() < cf_const::unLockParkLv) return;
  btn.SetInteractable(false);
  Global::pParkMgr->EnterPark("Icon");
}

void MainScene::ClickAlgorithm(MButton&) {
  Global::pParkMgr->OpenEntryDialog(AmusementParkType::MatchTile);
}

void MainScene::ClickMagicCube(MButton&) {
  Global::pParkMgr->OpenEntryDialog(AmusementParkType::MagicCube);
}

void MainScene::ClickPVP(MButton&) { OpenPVPDialog(); }

void MainScene::OpenPVPDialog() { SceneMgr::AddNode<PVPDialog>("Prefab/PVPDialog"); }

void MainScene::ClickStarMap(MButton& btn) {
  btn.SetInteractable(false);
  SceneMgr::LoadScene("StarMapScene");
}

void MainScene::ClickStores(MButton&) {
  SceneMgr::AddNode<StoreDialog>("Prefab/StoreDialog").Show("Icon");
}

void MainScene::ClickExeAd(MButton&) {
  // The row is looked up again at the tap; if there is none, nothing happens.
  if (const cfbt_Stores* row = StoresMgr::GetExeAd()) Global::pStores->BuyPay(*row, {}, true);
}

void MainScene::ClickFreeGold(MButton&) {
  SceneMgr::AddNode<FreeGoldDialog>("Prefab/FreeGoldDialog").Show(Owned(&MainScene::GateEconomy));
}

void MainScene::ClickLuck(MButton&) {
  SceneMgr::AddNode<TurntableDialog>("Prefab/TurntableDialog").Show(Owned(&MainScene::GateEconomy));
}

void MainScene::ClickBattleToken(MButton&) {
  auto& pass = SceneMgr::AddNode<BattleTokenDialog>("Prefab/BattleTokenDialog");
  // The callback is set before Show, so the pass button and its tip can be brought up to date
  // after rewards are taken.
  pass.cback = Owned(&MainScene::GateEconomy);
  pass.Show();
}

void MainScene::ClickSet(MButton&) { SceneMgr::AddNode<DialogBase>("Prefab/SettingDialog"); }

void MainScene::ClickThemeAndBg(MButton&) {
  SceneMgr::AddNode<ThemeAndBg::ThemeAndBgDialog>("Prefab/ThemeAndBgDialog").Show(true, [] {
    Global::pBg->SetTip(false);
  });
}

void MainScene::ClickHelp(MButton&) { SceneMgr::AddNode<DialogShow>("Prefab/HelpDialog"); }

// The Click handlers are listed by name beside the fields, and nothing in the class adds them to a
// button itself. A new handler therefore needs its entry here as well.
REGISTER_COMPONENT(MainScene, Component, mask, lvTex, starNameTex, bottomBg, pigBtn, luckTip,
                   goldTip, btTimeTex, challengeTip, challengeIcon, hellChallengeIcon, chTimeTex,
                   pTutorialsCtrl, vipObj, ClickLv, ClickChallenge, ClickStarMap,
                   ClickAmusementPark, ClickAlgorithm, ClickMagicCube, ClickPVP, ClickStores,
                   ClickExeAd, ClickFreeGold, ClickLuck, ClickBattleToken, ClickSet, ClickHelp,
                   ClickThemeAndBg);

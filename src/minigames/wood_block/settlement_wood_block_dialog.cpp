/*
 * Ends a game: Show records the score, credits a tenth of it as money and fills in the texts, then
 * opens the dialog at once or after a delay. The money is already credited when the buttons
 * appear, so ClickReceive only presents it, while ClickAd adds the same sum again once the advert
 * calls back. Both finish in _jump, which goes to the park by way of an interstitial advert.
 */
#include "minigames/wood_block/settlement_wood_block_dialog.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "data/models/user.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"
#include "minigames/common/park_adverts.h"
#include "minigames/park/amusement_park_mgr.h"
#include "minigames/wood_block/rules/wood_board.h"
#include "services/analytics/sdk_analytics.h"

namespace GameWoodBlock {
namespace {

void Sound(const std::string& key) {
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound(key);
}

}  // namespace

void SettlementWoodBlockDialog::Show(int finalScore, bool isDelay) {
  if (AudioMgr::Exists()) AudioMgr::I().StopMusic();
  Sound("Fail");
  ParkAdverts::BannerHide();
  score = finalScore;
  // Raised before maxScoreTex is filled below, so a new record is shown as the best score.
  if (DB::AchPark->MaxWoodScore() < score) DB::AchPark->SetMaxWoodScore(score);
  // Integer division: 99 points pay 9 and 100 pay 10, the least that can show the advert button.
  money = score / 10;
  scoreTex->text = std::to_string(score);
  coinTex->text = std::to_string(money);
  maxScoreTex->text = std::to_string(DB::AchPark->MaxWoodScore());
  LanguageExtend::SetLBy(descTex, {EvaluatePercent(score, MMath::Source())});
  Global::pProp->Modify(PropID::Money, money, false, "Minigame");
  // Adds the difference between the wanted and the present height: with 9 earned and a height of
  // 800, sizeDelta.y changes by -75 to reach 725.
  bgTran->sizeDelta.y += (money <= 9 ? 725.0f : 836.0f) - bgTran->size().y;
  adBtnObj->SetActive(money >= 10 && !cf_const::isCloseDoubleReward);
  // The park's manager has gone with its screen; the energy is read from the profile.
  SDKAnalytics::I()
      .Track("SmallGame_End")
      .Add("GameEnergy", DB::User->Physical())
      .Add("GameType", 3)
      .Add("GameGold", 0)
      .Add("GameScore", score)
      .IsNew()
      .Send(false);
  if (!isDelay) return Open();
  if (imgMask) imgMask->color.a = 0;
  // The root stays hidden until the delayed call, which shows it again before opening.
  tfRoot->SetActive(false);
  TweenMgr::DelayCall(1, Owned([this] {
                        tfRoot->SetActive(true);
                        Open();
                      }));
}

void SettlementWoodBlockDialog::ClickReceive(MButton& btn) {
  if (bLeaving) return;
  btn.SetInteractable(false);
  Sound("getRew");
  Global::pProp->ModifyShow(PropID::Money);
  _jump();
}

void SettlementWoodBlockDialog::ClickAd(MButton& btn) {
  if (bLeaving) return;
  ParkAdverts::DoubleByAdvert(*this, btn, receiveBtn ? &*receiveBtn : nullptr, Owned([this] {
    Sound("getRew");
    Global::pProp->Modify(PropID::Money, money, true, "Minigame");
    _jump();
  }));
}

void SettlementWoodBlockDialog::_jump() {
  // The first call sets bLeaving, so later calls return here and the click handlers ignore further
  // clicks.
  if (std::exchange(bLeaving, true)) return;
  if (receiveBtn) receiveBtn->SetInteractable(false);
  if (MButton* ad = adBtnObj->Get<MButton>()) ad->SetInteractable(false);
  ParkAdverts::Interstitial("AdInterstitial", Owned([this](const std::string&) {
                              Close();
                              Global::pParkMgr->GoAmusementParkScene();
                            }));
}

}  // namespace GameWoodBlock

REGISTER_COMPONENT(GameWoodBlock::SettlementWoodBlockDialog, DialogBase, scoreTex, descTex,
                   maxScoreTex, coinTex, bgTran, adBtnObj, receiveBtn, ClickReceive, ClickAd);

/*
 * Shows the outcome of a game and pays its score as soon as Init runs; the two buttons only decide
 * how the player leaves. ClickResult leaves through an interstitial, ClickAdv through a rewarded
 * advert that pays the score again. Both pass through Leave, whose bAnswered flag lets one of them
 * through. Init must come before any click, since it stores the continuation that both run.
 */
#include "minigames/common/park_game_result_control.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"
#include "minigames/common/park_adverts.h"
#include "minigames/park/physical_mgr.h"
#include "services/analytics/sdk_analytics.h"

namespace {

void Sound(const std::string& key) {
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound(key);
}

}  // namespace

void ParkGameResultControl::OnCreate() {
  if (AudioMgr::Exists()) AudioMgr::I().StopMusic();
  ParkAdverts::BannerHide();
}

void ParkGameResultControl::Init(int n_score, Action<> callback, bool b_victory) {
  Sound("win");
  _score = n_score;
  _callback = std::move(callback);
  textui->text = "+" + std::to_string(n_score);
  // The advert is offered from a score of 10 up, unless the configuration closes it.
  adBtnObj->SetActive(n_score > 9 && !cf_const::isCloseDoubleReward);
  Global::pProp->Modify(PropID::Money, n_score, false, "Minigame");
  objVictory->SetActive(b_victory);
  objFfailure->SetActive(!b_victory);
}

// The shared Init runs first because it sets the advert button's visibility, which a ticket game
// then overrides by hiding it. The rest reports the end of the game, with the type counted from 1
// and either the tickets or the energy left.
void ParkGameResultControl::Init(int n_score, AmusementParkType type, Action<> callback,
                                 bool b_victory) {
  Init(n_score, std::move(callback), b_victory);
  SDKAnalytics& event = SDKAnalytics::I().Track("SmallGame_End");
  event.Add("GameType", static_cast<int>(type) + 1)
      .Add("GameGold", n_score)
      .Add("GameScore", 0)
      .IsNew();
  if (IsTicketGame(type)) {
    event.Add("GameNum", DB::AmuPark->GetTickets(EnumName(type)));
    adBtnObj->SetActive(false);
  } else if (PhysicalMgr::instance) {
    event.Add("GameEnergy", PhysicalMgr::GetPhysical());
  }
  event.Send(false);
}

bool ParkGameResultControl::Leave() {
  // The exchange sets the flag and tests it in one step: the first caller gets true, and later
  // ones get false and must do nothing.
  if (std::exchange(bAnswered, true)) return false;
  if (claimBtn) claimBtn->SetInteractable(false);
  if (MButton* ad = adBtnObj->Get<MButton>()) ad->SetInteractable(false);
  return true;
}

void ParkGameResultControl::ClickResult(MButton& button) {
  if (!Leave()) return;
  button.SetInteractable(false);
  Sound("getRew");
  Global::pProp->ModifyShow(PropID::Money);
  // The continuation changes the screen, so it runs even if this dialog has gone meanwhile.
  Ref<DialogShow> dialog = pDialog;
  // The callback captures copies of the dialog's Ref and the continuation, not `this`, so it needs
  // nothing from this component when the advert ends.
  ParkAdverts::Interstitial("AdInterstitial", [dialog, callback = _callback](const std::string&) {
    if (dialog) dialog->Close();
    callback();
  });
}

void ParkGameResultControl::ClickAdv(MButton& button) {
  // The flag is only read here, not set: the advert may bring no reward, and then the player must
  // still be able to leave by either button.
  if (bAnswered) return;
  button.SetInteractable(false);
  if (claimBtn) claimBtn->SetInteractable(false);
  ParkAdverts::Rewarded("AdMiniGameBoxDouble", Owned([this, &button](const std::string& answer) {
                          if (answer != "succ") {
                            button.SetInteractable(true);
                            if (claimBtn) claimBtn->SetInteractable(true);
                            if (answer == "fail") Global::CreateTipDialog("Language68");
                            return;
                          }
                          // Claims the exit only once the reward is earned, and pays nothing if
                          // the dialog was answered in the meantime.
                          if (!Leave()) return;
                          Sound("getRew");
                          // Init has already paid the score once, so a score of 40 comes to 80 in
                          // total.
                          Global::pProp->Modify(PropID::Money, _score, true, "Minigame");
                          pDialog->Close();
                          _callback();
                        }));
}

REGISTER_COMPONENT(ParkGameResultControl, Component, pDialog, textui, objVictory, objFfailure,
                   adBtnObj, claimBtn, ClickResult, ClickAdv);

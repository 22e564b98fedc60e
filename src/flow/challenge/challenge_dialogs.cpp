/*
 * Offers the ways into hell mode and reports the outcome through `cback`. Show picks what is
 * offered; a purchase, a free entry and a watched video all end in _jump, which switches the
 * manager to hell mode and loads the hell map. Closing goes through _exit and reports false
 * instead. `cback` has to be set before a button is tapped, and an empty one is skipped.
 */
#include "flow/challenge/challenge_dialogs.h"

#include "data/config/const_tables.h"
#include "data/wallet/prop_mng.h"
#include "economy/subscription/subscription_mgr.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/challenge/challenge_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/adverts/placements.h"

namespace Challenge {

void EnterHellChallengeDialog::OnCreate() {
  DialogBase::OnCreate();
  buyBtn->onClick.Add(Owned(&EnterHellChallengeDialog::_buy));
  adBtn->onClick.Add(Owned(&EnterHellChallengeDialog::_ad));
  vipBtn->onClick.Add(Owned(&EnterHellChallengeDialog::_vip));
  closeBtn->onClick.Add(Owned(&EnterHellChallengeDialog::_exit));
}

void EnterHellChallengeDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void EnterHellChallengeDialog::Show() {
  const int free = Global::pSubscription->GetReward(SubscriptionRewardType::FreeEnterHellChallenge);
  vipBtn->node().SetActive(free > 0);
  // Of buy and advert just one shows here: a price above zero sells the entry, otherwise a video
  // opens it. At a price of 500 with 300 money the buy button shows but cannot be tapped.
  if (free <= 0) {
    nPrice = cf_const::enterHellChallengeGold;
    buyBtn->node().SetActive(nPrice > 0);
    adBtn->node().SetActive(nPrice <= 0);
    if (nPrice > 0) {
      buyBtn->node().Child(0).Require<Text>().text = std::to_string(nPrice);
      buyBtn->SetInteractable(Global::pProp->money() >= nPrice);
    }
  }
  Open();
}

void EnterHellChallengeDialog::_exit(MButton& btn) {
  if (cback) cback(false);
  _close(btn);
}

void EnterHellChallengeDialog::_buy(MButton& btn) {
  // Off before paying, so that a second tap cannot charge again.
  btn.SetInteractable(false);
  Global::pProp->Modify(PropID::Money, -nPrice, true, "HellChallenge");
  _jump();
}

void EnterHellChallengeDialog::_vip(MButton& btn) {
  btn.SetInteractable(false);
  _jump();
}

void EnterHellChallengeDialog::_ad(MButton& btn) {
  btn.SetInteractable(false);
  closeBtn->SetInteractable(false);
  Global::ShowRewardedVideo(Owned([this](const std::string& answer) {
                              // Only "succ" lets the player in. Any other answer gives both
                              // buttons back, and "fail" also shows a tip.
                              if (answer == "succ") return _jump();
                              adBtn->SetInteractable(true);
                              closeBtn->SetInteractable(true);
                              if (answer == "fail") Global::CreateTipDialog("Language68");
                            }),
                            REWARD_PLACE::AdUnlockHellMode);
}

void EnterHellChallengeDialog::_jump() {
  if (cback) cback(true);
  // The mode changes before the scene loads, because the map reads the manager's rows when it
  // starts.
  Global::pChallenge->BecomeHellMode();
  SceneMgr::LoadScene("HellChallengeScene");
  _close(*closeBtn);
}

void EnterHellChallengeDialog::_close(MButton& btn) {
  btn.SetInteractable(false);
  Close();
}

}  // namespace Challenge

REGISTER_COMPONENT(Challenge::EnterHellChallengeDialog, DialogBase, buyBtn, adBtn, vipBtn,
                   closeBtn);

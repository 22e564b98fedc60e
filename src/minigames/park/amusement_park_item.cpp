/*
 * Drives a game's entry in the park: which start button shows and what a tap costs. The vip button
 * enters at no cost, the ordinary one takes 1 from the physical count, and a completed advert also
 * lets the player in. The three routes end in GoParkGame with the item's kType.
 */
#include "minigames/park/amusement_park_item.h"

#include "data/db.h"
#include "data/models/achievements.h"
#include "economy/subscription/subscription_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/common/park_adverts.h"
#include "minigames/park/amusement_park_mgr.h"
#include "minigames/park/physical_mgr.h"

void AmusementParkItem::OnStart() {
  if (kType == AmusementParkType::WoodBlock && maxScoreTex)
    maxScoreTex->text = std::to_string(DB::AchPark->MaxWoodScore());
  // A positive reward swaps the start button for the vip one, so exactly one of the two is active.
  const bool vip = Global::pSubscription->GetReward(SubscriptionRewardType::InfinitePhysical) > 0;
  vipBtn->node().SetActive(vip);
  btnStart->node().SetActive(!vip);
  if (textHint) textHint->SetActive(false);
  btnAdv->node().SetActive(false);
}

void AmusementParkItem::ClickBtnGo(MButton& button) {
  if (SceneMgr::IsSwitching()) return;
  if (PhysicalMgr::GetPhysical() <= 0 || !PhysicalMgr::instance) {
    Global::CreateTipDialog("Language187");
    return;
  }
  // Disabled before the deduction, so that a second tap is not charged again.
  button.SetInteractable(false);
  PhysicalMgr::instance->DeductionPhysical(1);
  Global::pParkMgr->GoParkGame(kType);
}

void AmusementParkItem::ClickVip(MButton& button) {
  if (SceneMgr::IsSwitching()) return;
  button.SetInteractable(false);
  Global::pParkMgr->GoParkGame(kType);
}

void AmusementParkItem::ClickBtnAdv(MButton& button) {
  button.SetInteractable(false);
  // The button stays off until an answer arrives; an answer other than the two below only turns it
  // back on.
  ParkAdverts::Rewarded("AdMiniGame", Owned([this, &button](const std::string& answer) {
                          button.SetInteractable(true);
                          if (answer == "fail") Global::CreateTipDialog("Language68");
                          if (answer == "succ") Global::pParkMgr->GoParkGame(kType);
                        }));
}

REGISTER_COMPONENT(AmusementParkItem, Component, kType, textHint, maxScoreTex, btnAdv, btnStart,
                   vipBtn, ClickBtnGo, ClickVip, ClickBtnAdv, ClickBtnHelp);

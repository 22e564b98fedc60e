/*
 * Shows a button for each gift on offer, with a countdown where the offer has an end. The one live
 * box is reachable through ins, which countdowns and purchases use to find it. RefreshButton
 * brings the buttons in line with GiftDataMgr's list; it runs on creation, when the store has
 * initialised and when a countdown ends.
 */
#include "economy/gifts/gift_buttons_box.h"

#include <cmath>

#include "data/config/cfbt_records.h"
#include "data/db.h"
#include "data/models/gift_stalls.h"
#include "data/wallet/prop_id.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/gifts/gift_pop.h"
#include "economy/gifts/gift_rules.h"
#include "economy/store/iap_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/buttons/m_button.h"
#include "framework/scenes/scene_mgr.h"

Tween GiftButtonsBox::CDTimer(const Ref<Text>& timerTxt, DateTime end, Action<> action) {
  const double left = (end - DateTime::Now()).TotalSeconds();
  // When the time is already past, the action runs inside this call, before the caller gets its
  // empty tween.
  if (left <= 0) {
    timerTxt->node().SetActive(false);
    action();
    return {};
  }
  timerTxt->node().SetActive(true);
  // The text rounds to whole seconds, the end is exact: an offer that has a fraction of a second
  // left is still valid, and a countdown that ended early would only start another.
  return Tween::Value(left, 0, left,
                      [timerTxt](double seconds) {
                        if (timerTxt)
                          timerTxt->text =
                              GiftRules::CountdownText(static_cast<int>(std::lround(seconds)));
                      })
      .SetEase(Ease::Linear)
      .SetOwner(timerTxt)
      .OnComplete(std::move(action));
}

void GiftButton::init(const cfbt_Gift& gift, int) {
  // Only the address is kept, so the gift's row has to outlive the button.
  cfg = &gift;
  icon->sprite = Sprite::Load("GiftIcon/" + gift.icon);
  icon->SetNativeSize();
  // A button can be reused for another gift, and the old countdown would go on writing to the same
  // text.
  tw.Kill();
  const GiftData* record = DB::GiftStalls->GetGiftDataById(gift.id);
  if (gift.continueTime == -1 || !record) {
    timerTxt->node().SetActive(false);
    return;
  }
  tw = GiftButtonsBox::CDTimer(timerTxt, record->timer, [] {
    // The box may be gone by the time the countdown ends.
    if (GiftButtonsBox::ins) GiftButtonsBox::ins->RefreshButton();
  });
}

void GiftButton::openClick(MButton&) {
  // Only a gift with exactly one store entry opens from here.
  if (!cfg || cfg->storeIndex.size() != 1) return;
  GiftPop::pop(false, *cfg, DB::GiftStalls->GetGiftDataById(cfg->id),
               GiftDataMgr::GetStoreCfg(*cfg));
}

GiftButtonsBox& GiftButtonsBox::Create(AnyNode tfRoot) {
  // An existing box is returned where it stands, and tfRoot is then ignored.
  if (ins) return *ins;
  return Instantiate("Prefab/Gift/ButtonsBox", tfRoot).Require<GiftButtonsBox>();
}

void GiftButtonsBox::OnCreate() {
  nInitListener = IAPManager::I().initSuccEndCall.Add(Owned(&GiftButtonsBox::InitSuccEnd));
  cellGift->node().SetActive(false);
  // Set before the refresh, because a countdown that is already over calls back at once and looks
  // for the box here.
  ins = *this;
  RefreshButton();
}

void GiftButtonsBox::OnDestroy() {
  IAPManager::I().initSuccEndCall.Remove(nInitListener);
  // Leaves ins alone if it already points to another box.
  if (ins.get() == this) ins = nullptr;
}

void GiftButtonsBox::RefreshButton() {
  GiftDataMgr& gifts = GiftDataMgr::ins();
  gifts.GetTriggerMain();
  std::vector<GiftButton*> buttons;
  // Buttons are gathered first and destroyed later, so the child list does not change during the
  // walk. The hidden template is left out.
  for (Node* child : tfContent->Children())
    if (auto* button = child->Get<GiftButton>(); button && child != &cellGift->node())
      buttons.push_back(button);
  // The same number of buttons is reused; any other number rebuilds them all, so 2 buttons for 3
  // gifts are destroyed and 3 are cloned.
  if (buttons.size() != gifts.buttonShowGifts.size()) {
    for (GiftButton* button : buttons) button->node().Destroy();
    buttons.clear();
    for (size_t i = 0; i < gifts.buttonShowGifts.size(); ++i) {
      GiftButton& made = CloneOf(cellGift, tfContent);
      made.node().SetActive(true);
      buttons.push_back(&made);
    }
  }
  // Reused buttons are set up again too, since the gifts may have changed while their number did
  // not.
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->init(*gifts.buttonShowGifts[i], static_cast<int>(i));
}

void GiftButtonsBox::InitSuccEnd() {
  // The offers do not interrupt a dialog or a gift popup that is already showing.
  if (!SceneMgr::showingDialogs.empty() || GiftPop::ins) return;
  try {
    RefreshButton();
    GiftDataMgr::ins().TryPopGift();
  } catch (const std::exception& error) {
    Log::Error(std::string("The gift offers failed: ") + error.what());
  }
}

void GiftButtonsBox::BuyCallBack(const cfbt_Stores& storesCfg) {
  if (storesCfg.sType != static_cast<int>(BuySpotType::GiftPop) || !ins) return;
  for (Node* child : ins->tfContent->Children()) {
    auto* button = child->Get<GiftButton>();
    // A button goes only if its gift holds the bought store entry and is complete. The walk ends
    // with the first one removed, so it does not go on over a changed child list.
    if (!button || !button->cfg || child == &ins->cellGift->node()) continue;
    const auto& indexes = button->cfg->storeIndex;
    if (std::find(indexes.begin(), indexes.end(), storesCfg.index) != indexes.end() &&
        GiftDataMgr::IsComplete(*button->cfg))
      return child->Destroy();
  }
}

REGISTER_COMPONENT(GiftButton, Component, timerTxt, icon, openClick);
REGISTER_COMPONENT(GiftButtonsBox, Component, tfContent, cellGift);

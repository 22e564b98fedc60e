/*
 * Offers the subscription products, or shows a subscriber the benefits without them. Show fills
 * the cells before opening, a cell's Buy hands its row to the store manager, and the result comes
 * back as a bus event that either closes the dialog or frees its close button.
 */
#include "economy/subscription/subscription_dialog.h"

#include "data/config/cfbt_records.h"
#include "data/wallet/prop_id.h"
#include "economy/store/stores_mgr.h"
#include "economy/subscription/subscription_mgr.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "services/analytics/sdk_analytics.h"

void SubscriptionItem::Init(const cfbt_Stores& row) {
  cfg = &row;
  // Copies the price as it is now; a price that the service delivers later appears after the next
  // Init.
  LanguageExtend::SetLBy(priceTex, {row.price});
}

void SubscriptionItem::Buy(MButton&) {
  if (cfg) Global::pStores->BuyPay(*cfg, {}, true);
}

void SubscriptionDialog::OnCreate() {
  DialogBase::OnCreate();
  DispatcherMgr::On("BuySuccessCallBack", Owned(&SubscriptionDialog::BuySuccess));
  DispatcherMgr::On("BuyFailCallBack", Owned(&SubscriptionDialog::BuyFail));
  btnResumePurchase->SetActive(false);
}

void SubscriptionDialog::OnUpdate(float) { BackTapsClose(closeBtn, 2); }

void SubscriptionDialog::Show(const std::string& sOpenType) {
  Refresh();
  Open();
  SDKAnalytics::I()
      .Track("Subscription_Open")
      .Add("OpenType", sOpenType)
      .Add("IsBuy", Global::pSubscription->JudgeSubscribed())
      .IsNew()
      .Send(false);
}

void SubscriptionDialog::Refresh() {
  const std::vector<const cfbt_Stores*> cfgs = SubscriptionMgr::GetSubscription();
  // Each cell needs exactly one row; on a mismatch the dialog keeps its laid-out state.
  if (cfgs.size() != items.size()) return;
  const bool subscribed = Global::pSubscription->JudgeSubscribed();
  // A subscriber sees what the subscription gives, without the offers.
  vecOrigin = {bgTran->localPosition().x, subscribed ? 59.0f : -51.0f};
  // Without the offers the panel is 220 units shorter, 830 instead of 1050.
  bgTran->SetSize({bgTran->size().x, subscribed ? 830.0f : 1050.0f});
  if (subscribedObj) subscribedObj->SetActive(subscribed);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->node().SetActive(!subscribed);
    if (!subscribed) items[i]->Init(*cfgs[i]);
  }
}

void SubscriptionDialog::BuySuccess(GiftType type) {
  // The event is sent for every kind of purchase, so other kinds are ignored.
  if (type == GiftType::Subscription) Close(cback);
}

void SubscriptionDialog::BuyFail(GiftType type) {
  if (type == GiftType::Subscription) closeBtn->SetInteractable(true);
}

void SubscriptionDialog::ClickClose(MButton& btn) {
  // A second tap must not start closing again.
  btn.SetInteractable(false);
  Close(cback);
}

REGISTER_COMPONENT(SubscriptionItem, Component, priceTex, Buy);
REGISTER_COMPONENT(SubscriptionDialog, DialogBase, bgTran, closeBtn, btnResumePurchase,
                   subscribedObj, items, ClickClose);

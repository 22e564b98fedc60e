/*
 * Runs the store's two shops and their tabs. Show loads the rows of the Stores spot, Refresh hands
 * row i to cell i, and a tap on a cell passes its row to BuyPay. The outcome does not return
 * through that call: it arrives as bus events, which StoreDialog subscribes to in OnCreate. Props
 * for gold take another path, as ShopItem checks and changes the wallet itself and follows the
 * owned count through the prop's update event.
 */
#include "economy/store/store_dialog.h"

#include <fmt/format.h>

#include "data/config/cfbt_records.h"
#include "data/wallet/prop_mng.h"
#include "economy/reward/reward_rows.h"
#include "economy/store/iap_manager.h"
#include "economy/store/store_rows.h"
#include "economy/store/stores_mgr.h"
#include "economy/subscription/subscription_dialog.h"
#include "economy/subscription/subscription_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/sdk_analytics.h"

namespace {

/// Moves a node's top edge, keeping its bottom.
void SetTop(Node& frame, float top) {
  // The position is the node's centre. At y 0 and height 100 the bottom is -50, so a top of 70
  // gives height 120 and y 10.
  const float bottom = frame.anchoredPosition.y - frame.sizeDelta.y / 2;
  frame.sizeDelta.y = top - bottom;
  frame.anchoredPosition.y = (top + bottom) / 2;
}

// The benefit is stored in percent, so 50 becomes 0.5. An absent benefit reads 0, which means no
// bonus.
float VipMultiple() {
  return static_cast<float>(
             Global::pSubscription->GetReward(SubscriptionRewardType::StoreRewardIncrease)) /
         100;
}

}  // namespace

void SubChoiceButton::SetSelect(bool isSelect) { selectSpriteBg->SetActive(isSelect); }

// Runs again on the same cell at each Refresh, so every state is set both ways rather than only
// switched on. The row is kept by pointer for Buy and must outlive the cell.
void StoreItem::Init(const cfbt_Stores& row, float vipMultiple) {
  cfg = &row;
  if (discountObj) {
    discountObj->SetActive(row.discount != 0);
    // Picks one of three icons: 30 takes the first, 31 to 45 the second, 46 and up the third.
    const int badge = row.discount <= 30 ? 0 : row.discount <= 45 ? 1 : 2;
    for (size_t i = 0; i < discountIconObjs.size(); ++i)
      discountIconObjs[i]->SetActive(static_cast<int>(i) == badge);
    discountValue->text = fmt::format("-{}%", row.discount);
  }
  if (vipObj) {
    vipObj->SetActive(vipMultiple != 0);
    // The label shows the whole factor, not the bonus: 0.5 reads "X1.5".
    vipTx->text = fmt::format("X{}", vipMultiple + 1);
  }
  buyBtn->node().SetActive(!row.price.empty());
  priceTex->text = row.price;
  if (nameTx) LanguageExtend::SetLKey(nameTx, row.name, {});
  std::vector<RewardRow> rows;
  // A reward text that does not parse leaves `rows` empty, so the cell still draws its price and
  // name, with all its reward slots hidden.
  try {
    rows = ParseRewardRows(row.item);
  } catch (const std::exception& error) {
    Log::Error(std::string("A store row does not read: ") + error.what());
  }
  const bool withExeAd = std::any_of(rows.begin(), rows.end(),
                                     [](const RewardRow& r) { return r.id == PropID::ExeAd; });
  // The note is left out once adverts are off, whether by purchase or by subscription.
  const bool showAds = withExeAd && !Global::pStores->ExeAd();
  if (ads) ads->SetActive(showAds);
  if (adsObj) adsObj->SetActive(showAds);
  // The rewards make room for the remove-ads note, 32 units as laid out.
  if (!bBaseY) baseY = itemsTran->anchoredPosition.y, bBaseY = true;
  // Measured from the position saved on the first Init, so repeated refreshes do not add up: a
  // base of 100 gives 68 each time.
  itemsTran->anchoredPosition.y = baseY + (showAds ? 13 - 45 : 0);
  // Remove-ads has its own note and takes no reward slot. It is erased only after `withExeAd` has
  // looked for it.
  std::erase_if(rows, [](const RewardRow& r) { return r.id == PropID::ExeAd; });
  for (size_t i = 0; i < pInfos.size(); ++i) {
    const bool used = i < rows.size();
    pInfos[i].numTex->node().parent()->SetActive(used);
    if (!used) continue;
    // With a factor of 0.5 a count of 100 shows as "x 150".
    pInfos[i].numTex->text = fmt::format("x {}", BoostedCount(rows[i].count, vipMultiple));
    if (pInfos[i].icon)
      pInfos[i].icon->sprite =
          Sprite::Load(fmt::format("UI/NeedLoading/prop_bg_{}", static_cast<int>(rows[i].id)));
  }
}

// Does nothing until Init has given the cell a row.
void StoreItem::Buy(MButton&) {
  if (cfg) Global::pStores->BuyPay(*cfg, {}, true);
}

void ShopItem::OnStart() {
  const cfbt_PropBuy* row = Global::pProp->GetBuy(kPropId);
  // A prop without a row in the buy table hides its cell and never subscribes to the count.
  if (!row) return node().SetActive(false);
  nCount = row->num;
  nPrice = row->price;
  ShowCount(Global::pProp->GetProp(kPropId));
  numText->text = fmt::format("+{}", nCount);
  priceText->text = std::to_string(nPrice);
  imgIco->sprite = Sprite::Load(fmt::format("UI/NeedLoading/prop_{}", static_cast<int>(kPropId)));
  scoreText->node().SetActive(false);
  DispatcherMgr::On("Update" + EnumName(kPropId), Owned(&ShopItem::Changed));
}

void ShopItem::ShowCount(int count) { LanguageExtend::SetLBy(countText, {count}); }

void ShopItem::Changed(int last, int now) {
  if (last == now) return;
  // Counts from the old number to the new one, with ShowCount drawing each step.
  twCount = TweenMgr::NumberTo(0.2, last, now, Owned(&ShopItem::ShowCount));
}

void ShopItem::Buy(MButton&) {
  PropMng& wallet = *Global::pProp;
  // A balance equal to the price is enough.
  if (wallet.money() < nPrice) {
    Log::Info(" not enought money");
    // Whatever the answer to the tip, the open StoreDialog is looked up among the showing dialogs,
    // since the cell holds no reference to it.
    Global::CreateTipDialog("Language155", false, [](bool) {
      for (const Ref<Node>& dialog : SceneMgr::showingDialogs)
        if (dialog)
          if (auto* store = dialog->Get<StoreDialog>()) store->GoToShop();
    });
    return;
  }
  // The price is taken before the prop is given, and only after the balance check above, so this
  // sale cannot overdraw the gold.
  wallet.Modify(PropID::Money, -nPrice, true, "Buy" + EnumName(kPropId));
  wallet.Modify(kPropId, nCount, true, "Stores");
  Node& label = scoreText->node();
  label.SetActive(true);
  label.SetLocalPosition({0, 0});
  scoreText->text = fmt::format("+{}", nCount);
  // A quick second purchase must stop the running tweens, or old and new ones would write the same
  // alpha and position.
  twFade.Kill();
  twMove.Kill();
  twFade =
      Tween::Value(1, 0, 0.8,
                   Owned([this](double alpha) { scoreText->color.a = static_cast<float>(alpha); }))
          .SetEase(Ease::InExpo);
  twMove = Tween::LocalMoveY(label, 120, 0.8);
}

void StoreDialog::OnCreate() {
  DialogBase::OnCreate();
  btnResumePurchase->SetActive(false);
  DispatcherMgr::On("RefreshCallBack", Owned(&StoreDialog::Refresh));
  DispatcherMgr::On("BuySuccessCallBack", Owned(&StoreDialog::BuyFinished));
  DispatcherMgr::On("BuyFailCallBack", Owned(&StoreDialog::BuyFinished));
  // The reward dialog of a purchase made here hands the board back when it closes.
  DispatcherMgr::On("WaitPayFinish", Owned([] { DispatcherMgr::Emit("PauseGame", true); }));
}

void StoreDialog::OnUpdate(float) { BackTapsClose(closeBtn, 1); }

// The rows are loaded before Refresh, which compares their number with the cells. The game stays
// paused until ClickClose.
void StoreDialog::Show(const std::string& stype) {
  AdManager::I().BannerHide();
  DispatcherMgr::Emit("PauseGame", true);
  cfgs = StoresMgr::Get(BuySpotType::Stores);
  isShowSubscribedBtn = true;
  Refresh();
  Open();
  SDKAnalytics::I().Track("Shoping_Open").Add("OpenType", stype).RecordLevel().IsNew().Send(false);
}

void StoreDialog::Refresh() {
  // There must be exactly one row more than cells: six cells need seven rows, and the last row
  // gets no cell here. Before Show the list is empty, so an early refresh event ends here too.
  if (cfgs.size() != items.size() + 1) return;
  RefreshSubscription();
  const float multiple = VipMultiple();
  for (size_t i = 0; i < items.size(); ++i) {
    const cfbt_Stores& row = *cfgs[i];
    // The remove-ads pack disappears while adverts are off, including through a subscription.
    const bool hidden = row.gType == static_cast<int>(GiftType::Ads) && Global::pStores->ExeAd();
    items[i]->node().SetActive(!hidden);
    if (!hidden) items[i]->Init(row, multiple);
  }
}

void StoreDialog::RefreshSubscription() {
  // With the flag off only this button is hidden; the offer button and the scroll area stay as
  // they were.
  if (!isShowSubscribedBtn) return subscribedBtn->SetActive(false);
  const bool subscribed = Global::pSubscription->JudgeSubscribed();
  subscribedBtn->SetActive(subscribed);
  subscriptionBtn->SetActive(!subscribed);
  SetTop(*scroll, subscribed ? -357 : -245);
}

void StoreDialog::BuyFinished(GiftType type) {
  if (type == GiftType::Big || type == GiftType::Small || type == GiftType::Ads ||
      type == GiftType::Subscription)
    closeBtn->SetInteractable(true);
}

void StoreDialog::OnSubButtonClick(MButton& btn) {
  auto* tab = btn.node().Get<SubChoiceButton>();
  // Tapping the tab that is already open changes nothing.
  if (!tab || tab == currentSCB.get()) return;
  if (currentSCB) currentSCB->SetSelect(false);
  tab->SetSelect(true);
  currentSCB = *tab;
  // Set before RefreshSubscription below, which reads it.
  isShowSubscribedBtn = tab->index != 0;
  coinShopObj->SetActive(tab->index == 0);
  itemShopObj->SetActive(tab->index != 0);
  RefreshSubscription();
}

void StoreDialog::GoToShop() { OnSubButtonClick(*shopButton); }

void StoreDialog::ClickSubscription(MButton&) {
  // A subscriber may look at the benefits at any time; anyone else needs a started purchase
  // service to buy.
  if (!Global::pSubscription->JudgeSubscribed() && !IAPManager::I().IsInitialized()) return;
  SceneMgr::AddNode<SubscriptionDialog>("Prefab/SubscriptionDialog").Show("Shop");
}

void StoreDialog::ClickClose(MButton& btn) {
  // Blocks a second tap while the dialog is closing.
  btn.SetInteractable(false);
  DispatcherMgr::Emit("PauseGame", false);
  // Copied so that the closing step does not read a member of the dialog. It runs before
  // "StoreDialogClose" is sent.
  const Action<> after = func_callback_close;
  Close([after] {
    after();
    DispatcherMgr::Emit("StoreDialogClose");
  });
}

REGISTER_COMPONENT(SubChoiceButton, Component, index, selectSpriteBg);
REGISTER_COMPONENT(StoreItem, Component, discountObj, vipObj, discountIconObjs, nameTx,
                   discountValue, vipTx, buyBtn, ads, adsObj, priceTex, pInfos, itemsTran, Buy);
REGISTER_COMPONENT(ShopItem, Component, kPropId, scoreText, imgIco, numText, priceText, countText,
                   Buy);
REGISTER_COMPONENT(StoreDialog, DialogBase, closeBtn, items, btnResumePurchase, coinShopObj,
                   itemShopObj, subscriptionBtn, subscribedBtn, scroll, shopButton, currentSCB,
                   OnSubButtonClick, ClickSubscription, ClickClose);

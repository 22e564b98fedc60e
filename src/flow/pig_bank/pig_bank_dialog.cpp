/*
 * Fills in the pig bank's offer, opens it and waits for the store's answer. Show finds the store
 * row, decides whether the bank can be bought and lays out the bar before it calls Open. A tap on
 * the buy button only starts the payment; the dialog closes when the store's success event arrives
 * for the pig. Both that path and the close button run the caller's callback through Close.
 */
#include "flow/pig_bank/pig_bank_dialog.h"

#include <fmt/format.h>

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "data/wallet/prop_id.h"
#include "economy/store/stores_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "services/analytics/sdk_analytics.h"

void PigBankDialog::OnCreate() {
  DialogShow::OnCreate();
  DispatcherMgr::On("BuySuccessCallBack", Owned(&PigBankDialog::BuySuccess));
  DispatcherMgr::On("BuyFailCallBack", Owned(&PigBankDialog::BuyFail));
}

void PigBankDialog::Show(Action<> callback) {
  cback = std::move(callback);
  PigBankData& bank = PigBankData::I();
  // Taken once per showing: the button's state and the check in OnBuyClick both use this value,
  // not the bank's later gold.
  isCanBuy = bank.IsCanBuy();
  // If several rows have the pig's type, the last one wins; if none has, data keeps its earlier
  // value, null at first.
  for (const cfbt_Stores& row : DataCfg::cfbt_Storess)
    if (row.sType == static_cast<int>(BuySpotType::Pig)) data = &row;
  // Without prices from the store there is nothing to buy.
  const bool priced = data && !data->price.empty();
  buyBtn->node().SetActive(priced);
  if (priced) {
    buyBtn->node().At("Value").Require<Text>().text = data->price;
    // A bank below the minimum still shows its price, but the button does not react; without a
    // price the button is hidden altogether.
    buyBtn->SetInteractable(isCanBuy);
  }
  const int low = cf_const::minPigReward, high = std::max(cf_const::maxPigReward, 1);
  tfMinCondition->At("ImageGold/Text").Require<Text>().text = std::to_string(low);
  tfMaxCondition->At("ImageGold/Text").Require<Text>().text = std::to_string(high);
  const float width = imgSilder->node().size().x;
  // Puts the mark at the minimum's share of the bar, measured from the middle and moved 6 to the
  // left. With a width of 300, a minimum of 1000 and a cap of 5000, that is 60 - 6 - 150 = -96.
  tfMinCondition->SetLocalPosition(
      {width * low / high - 6 - width / 2, tfMinCondition->localPosition().y});
  LanguageExtend::SetLBy(textMsg, {low});
  const int premium = DB::User->PigPremiums();
  textPremiums->text = premium ? fmt::format("(+{})", premium) : "";
  imgSilder->fillAmount = static_cast<float>(bank.nowGold()) / high;
  // The bar reads as the menu's pig does: the gold in the bank out of what it holds.
  imgSilder->node().parent()->At("Value").Require<Text>().text =
      fmt::format("{}/{}", bank.nowGold(), cf_const::maxPigReward);
  Open();
  SDKAnalytics::I()
      .Track("Shoping_Open")
      .Add("OpenType", "PigBank")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .IsNew()
      .Send(false);
}

void PigBankDialog::OnCloseClick(MButton& btn) {
  // Switched off first, so a second tap cannot close the dialog twice.
  btn.SetInteractable(false);
  Close(cback);
}

void PigBankDialog::OnBuyClick(MButton&) {
  // The store fills in the bank's gold and its premium as the row's reward.
  if (data && isCanBuy) Global::pStores->BuyPay(*data, {}, true);
}

void PigBankDialog::BuySuccess(GiftType type) {
  // The event is shared by the store's purchases, so those of another type must leave this dialog
  // open.
  if (type == GiftType::Pig) Close(cback);
}

void PigBankDialog::BuyFail(GiftType type) {
  if (type == GiftType::Pig) closeBtn->SetInteractable(true);
}

REGISTER_COMPONENT(PigBankDialog, DialogShow, buyBtn, imgSilder, tfMinCondition, tfMaxCondition,
                   textMsg, textPremiums, OnCloseClick, OnBuyClick);

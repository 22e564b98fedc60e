/*
 * Shows one offer as a dialog, from its opening to its close or purchase. pop() creates the view
 * and hands it the offer, OnStart fills in the rewards and prices, and the countdown, the close
 * button and a started purchase all end in close(). Work that waits on the pop-up hangs on
 * func_close, which an ordinary close runs itself and a purchase puts off until payment has
 * finished.
 */
#include "economy/gifts/gift_pop.h"

#include "data/config/cfbt_records.h"
#include "data/models/gift_stalls.h"
#include "data/wallet/prop_id.h"
#include "economy/gifts/gift_buttons_box.h"
#include "economy/gifts/gift_rules.h"
#include "economy/reward/reward_rows.h"
#include "economy/store/stores_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/widgets/grid_layout_center.h"

void GiftPopItem::Init(int propId, int value) {
  Global::SetItemSpriteText(static_cast<PropID>(propId), value, iconIma, valueTex);
}

GiftPop* GiftPop::pop(bool isAuto, const cfbt_Gift& cfg, const GiftData* data,
                      const cfbt_Stores* storeCfg) {
  if (!data || !storeCfg) return nullptr;
  auto& pop = SceneMgr::AddTopNode<GiftPop>("Prefab/Gift/" + cfg.popPrefab);
  ins = pop;
  // OnStart reads storeCfg, so it must be set before that runs.
  pop.cfg = &cfg;
  pop.storeCfg = storeCfg;
  pop.bAuto = isAuto;
  // A continueTime of -1 means no time limit: the timer is hidden and no countdown starts.
  pop.bTimed = cfg.continueTime != -1;
  pop.timerTxt->node().SetActive(pop.bTimed);
  // This cell is the pattern that OnStart clones, so it stays hidden and each clone is switched
  // on.
  pop.cellItem->node().SetActive(false);
  if (pop.bTimed) {
    pop.tw = GiftButtonsBox::CDTimer(pop.timerTxt, data->timer, pop.Owned([&pop] {
      if (GiftButtonsBox::ins) GiftButtonsBox::ins->RefreshButton();
      pop.close(false);
    }));
  }
  return &pop;
}

void GiftPop::OnStart() {
  LanguageExtend::SetLKey(titleTex, storeCfg->name, {});
  try {
    for (const RewardRow& row : ParseRewardRows(storeCfg->item)) {
      auto& cell = CloneOf(cellItem, pGridLayout->node());
      cell.node().SetActive(true);
      cell.Init(static_cast<int>(row.id), row.count);
      pGridLayout->AddItem(cell);
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("An offer's contents do not read: ") + error.what());
  }
  pGridLayout->SetWidth(4);
  // The discount multiplies the price to give the old one: "US$4.99" with 3 shows "US$14.97". With
  // 0 there is no old price to show, and the buy button is hidden.
  const bool onSale = !storeCfg->price.empty() && storeCfg->discount != 0;
  buyBtn->node().SetActive(onSale);
  if (onSale) {
    (buyText ? buyText : priceTxt)->text = storeCfg->price;
    priceOldTxt->text =
        GiftRules::MoneyStrSale(storeCfg->price, static_cast<float>(storeCfg->discount));
  }
  if (pDialog) pDialog->Open();
}

void GiftPop::close(bool byPurchase) {
  if (!byPurchase) func_close();
  pDialog->Close();
}

void GiftPop::forceClose() {
  bAuto = false;
  close(false);
}

void GiftPop::closeClick(MButton& btn) {
  // Disabled first, so that a second click cannot run func_close again.
  btn.SetInteractable(false);
  close(false);
}

void GiftPop::buyClick(MButton&) {
  Global::pStores->BuyPay(*storeCfg, Owned([this](bool started) {
    // A payment that did not start leaves the pop-up open for another try.
    if (!started) return;
    if (func_close) DispatcherMgr::Once("WaitPayFinish", func_close);
    close(true);
  }),
                          false);
}

REGISTER_COMPONENT(GiftPopItem, Component, iconIma, valueTex);
REGISTER_COMPONENT(GiftPop, Component, pDialog, cellItem, titleTex, pGridLayout, closeBtn, buyBtn,
                   buyText, timerTxt, priceTxt, priceOldTxt, closeClick, buyClick);

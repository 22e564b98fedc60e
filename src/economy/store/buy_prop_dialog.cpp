/*
 * Runs the two dialogs that sell props and connects them to the board. The board's hooks create a
 * dialog, call its show method, which pauses the game and fills in the texts, and then attach
 * callbacks that run on later taps. Gold purchases change the wallet directly, while packs go to
 * the store manager and their result comes back as a "BuySuccessCallBack" event that each dialog
 * matches against its own prop. The closing paths differ in whether they resume the game and
 * whether they pass on the close callback.
 */
#include "economy/store/buy_prop_dialog.h"

#include <fmt/format.h>

#include "board/game/board_neighbours.h"
#include "data/config/cfbt_records.h"
#include "data/config/const_tables.h"
#include "data/neighbours.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "economy/free_gold/free_gold_dialog.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/reward/reward_rows.h"
#include "economy/store/iap_manager.h"
#include "economy/store/store_dialog.h"
#include "economy/store/stores_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/enum_extend.h"
#include "services/adverts/placements.h"

namespace {

/// The panel's height with the picture, the words and the gold purchase, and what each row that
/// may show under them adds.
constexpr float kPanelHeight = 665, kAdvertRoom = 115, kPacksRoom = 247;

Sprite BigIcon(PropID id) {
  return Sprite::Load(fmt::format("UI/NeedLoading/big_prop_{}", static_cast<int>(id)));
}

bool IsPackOf(GiftType type, PropID prop) {
  // A prop's pack has the gift type 10 plus the prop's id, so prop 3 belongs to type 13.
  return static_cast<int>(type) == 10 + static_cast<int>(prop);
}

/// The count of a pack's single reward row.
int PackCount(const cfbt_Stores& cfg) {
  try {
    return ParseRewardRows(cfg.item).front().count;
  } catch (const std::exception& error) {
    // A pack that cannot be parsed counts as 0, and the dialog still opens.
    Log::Error(std::string("A prop pack does not read: ") + error.what());
    return 0;
  }
}

void Pause(bool paused) { DispatcherMgr::Emit("PauseGame", paused); }

/// The offer that pops up when the player closes the purchase of a prop.
std::optional<GiftTriggerType> OutOfPropOffer(PropID key) {
  switch (key) {
    case PropID::Refresh: return GiftTriggerType::RefreshProp;
    case PropID::Hint: return GiftTriggerType::HintProp;
    case PropID::Atlas: return GiftTriggerType::AtlasProp;
    case PropID::MagicStick: return GiftTriggerType::MagicStickProp;
    default: return std::nullopt;
  }
}

}  // namespace

void BuyPropItem::Init(const cfbt_Stores& row) {
  // Only the pointer is kept, so the row must outlive this item.
  cfg = &row;
  try {
    const RewardRow reward = ParseRewardRows(row.item).front();
    ImageIcon->sprite =
        Sprite::Load(fmt::format("UI/NeedLoading/prop_bg_{}", static_cast<int>(reward.id)));
    ImageIcon->SetNativeSize();
    TextNum->text = fmt::format("x{}", reward.count);
  } catch (const std::exception& error) {
    // The icon and count may keep their earlier content after a failure, but the discount, the
    // price and the purchase are still set up from the row.
    Log::Error(std::string("A prop pack does not read: ") + error.what());
  }
  discountObj->SetActive(row.discount > 0);
  TextDiscountValue->text = fmt::format("-{}%", row.discount);
  buyBtn->node().At("Row/Label").Require<Text>().text = row.price;
}

void BuyPropItem::Buy(MButton&) {
  if (cfg) Global::pStores->BuyPay(*cfg, {}, false);
}

void BuyPropDialog::OnCreate() {
  DialogBase::OnCreate();
  DispatcherMgr::On("BuySuccessCallBack", Owned(&BuyPropDialog::BuySuccess));
}

void BuyPropDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void BuyPropDialog::Show(PropID kpropid, const std::string& s_place) {
  Pause(true);
  sPlace = s_place;
  kPropId = kpropid;
  imgIco->sprite = BigIcon(kpropid);
  imgIco->SetNativeSize();
  // Without a row the count, price and message keep their previous values, which is why the
  // board's hook checks for a row before it opens this dialog.
  if (const cfbt_PropBuy* row = Global::pProp->GetBuy(kpropid)) {
    nCount = row->num;
    nPrice = row->price;
    LanguageExtend::SetLKey(textMsg, row->Description, {});
  }
  textNum->text = fmt::format("x{}", nCount);
  LanguageExtend::SetLBy(textPrice, {nPrice});
  const bool strip = cf_const::isOpenBuyPropFreeGold;
  btnAdv->node().SetActive(false);
  free->node().SetActive(false);
  // With the strip on, short gold locks the button, since the player can earn gold right here.
  // With it off, the button is left alone, and a tap with short gold ends in `func_callback_buy`.
  if (strip) buyBtn->SetInteractable(Global::pProp->money() >= nPrice);
  // Packs need both the player's level and a purchase service that is up; the panel's height below
  // depends on the same answer.
  const bool packs = Storage::MaxLevel() >= cf_const::lvBuyProp && IAPManager::I().IsInitialized();
  tfItemsRoot->SetActive(packs);
  // The free-gold strip stands under the gold purchase where the advert button would.
  tfRoot->SetSize(
      {tfRoot->size().x, kPanelHeight + (strip ? kAdvertRoom : 0) + (packs ? kPacksRoom : 0)});
  if (packs) {
    const auto rows = StoresMgr::GetCfgsByTypeAndPropID(BuySpotType::BuyProp, kpropid);
    // The slots are fixed in number: spare ones are hidden, and rows beyond the last slot are not
    // shown.
    for (size_t i = 0; i < items.size(); ++i) {
      items[i]->node().SetActive(i < rows.size());
      if (i < rows.size()) items[i]->Init(*rows[i]);
    }
  }
  Open(Owned([this, strip] {
    if (!strip) return;
    // Locking the close button also stops the back key, because `BackTapsClose` checks that the
    // button takes taps.
    free->lockCloseBtn = Owned([this](bool busy) { closeBtn->SetInteractable(!busy); });
    // The strip may have changed the gold, so the price is checked again, and the game is paused
    // again because this dialog is still open.
    free->cback = Owned([this] {
      buyBtn->SetInteractable(Global::pProp->money() >= nPrice);
      Pause(true);
    });
    // Both hooks are in place before the strip starts, so it can use them from its first step.
    free->Init();
  }));
}

void BuyPropDialog::SetAdvPlace(REWARD_PLACE place, const std::string& msg, bool interactable) {
  // Call this after `Show`, which hides the button and resets the height. Room is added only while
  // the button is hidden, so a second call does not grow the panel again.
  if (!btnAdv->node().active()) tfRoot->SetSize(tfRoot->size() + Vec2{0, kAdvertRoom});
  btnAdv->node().SetActive(true);
  btnAdv->SetInteractable(interactable);
  kPlace = place;
  textAdvCount->text = msg;
}

void BuyPropDialog::ClickBuy(MButton& btn) {
  btn.SetInteractable(false);
  closeBtn->SetInteractable(false);
  Pause(false);
  // The dialog closes whether or not the gold suffices. The price, count and prop id are still
  // read afterwards, so closing must not destroy the dialog at once.
  Close();
  PropMng& wallet = *Global::pProp;
  // Gold equal to the price is enough. With a price of 100, 99 gold runs the callback and leaves
  // the wallet untouched.
  if (wallet.money() < nPrice) return func_callback_buy();
  wallet.Modify(PropID::Money, -nPrice, true, "Buy" + EnumName(kPropId));
  wallet.Modify(kPropId, nCount, true, "BuyProp");
}

void BuyPropDialog::ClickAdv(MButton& btn) {
  btn.SetInteractable(false);
  closeBtn->SetInteractable(false);
  Global::ShowRewardedVideo(Owned([this](const std::string& answer) {
                              // Any answer but "succ" gives both buttons back so the player can
                              // try again or leave; only "fail" also shows a tip.
                              if (answer != "succ") {
                                btnAdv->SetInteractable(true);
                                closeBtn->SetInteractable(true);
                                if (answer == "fail") Global::CreateTipDialog("Language68");
                                return;
                              }
                              // The reward callback runs while the dialog is still open and the
                              // game still paused.
                              func_callback_adv();
                              Pause(false);
                              Close();
                            }),
                            kPlace);
}

void BuyPropDialog::BuySuccess(GiftType type) {
  // The purchase's reward dialog is over the board now, and hands it back when it closes.
  if (IsPackOf(type, kPropId)) Close();
}

void BuyPropDialog::ClickClose(MButton& btn) {
  btn.SetInteractable(false);
  Pause(false);
  // This is the only way out of this dialog that passes on the close callback; buying and watching
  // an advert close without it.
  Close(func_callback_close);
}

void BuyDirectPurchasingDialog::OnCreate() {
  DialogBase::OnCreate();
  DispatcherMgr::On("BuySuccessCallBack", Owned(&BuyDirectPurchasingDialog::BuySuccess));
}

void BuyDirectPurchasingDialog::OnUpdate(float) { BackTapsClose(closeBtn); }

void BuyDirectPurchasingDialog::Show(PropID kpropid) {
  Pause(true);
  kPropId = kpropid;
  imgIco->sprite = BigIcon(kpropid);
  imgIco->SetNativeSize();
  const auto rows = StoresMgr::GetCfgsByTypeAndPropID(BuySpotType::BuyPropTips, kpropid);
  // Only the first matching row is sold here; without one the buy button does nothing.
  cfg = rows.empty() ? nullptr : rows.front();
  if (cfg) {
    nCount = PackCount(*cfg);
    LanguageExtend::SetLKey(textMsg, cfg->name, {});
    textPrice->text = cfg->price;
    // An empty price hides the button, so the pack cannot be tapped without a price on show.
    buyBtn->node().SetActive(!cfg->price.empty());
  }
  textNum->text = fmt::format("x{}", nCount);
  Open();
}

void BuyDirectPurchasingDialog::ClickBuy(MButton&) {
  if (cfg) Global::pStores->BuyPay(*cfg, {}, false);
}

void BuyDirectPurchasingDialog::BuySuccess(GiftType type) {
  // Unlike the prop dialog, this one passes on its close callback after a purchase as well.
  if (IsPackOf(type, kPropId)) Close(func_callback_close);
}

void BuyDirectPurchasingDialog::ClickClose(MButton& btn) {
  btn.SetInteractable(false);
  Pause(false);
  Close(func_callback_close);
}

REGISTER_COMPONENT(BuyPropItem, Component, buyBtn, TextNum, TextDiscountValue, ImageIcon,
                   discountObj, Buy);
REGISTER_COMPONENT(BuyPropDialog, DialogBase, closeBtn, imgIco, textMsg, textNum, textPrice,
                   textAdvCount, btnAdv, buyBtn, free, tfItemsRoot, items, ClickBuy, ClickAdv,
                   ClickClose);
REGISTER_COMPONENT(BuyDirectPurchasingDialog, DialogBase, closeBtn, imgIco, textMsg, textNum,
                   textPrice, buyBtn, ClickBuy, ClickClose);

void BuyPropDialog::ConnectBoard() {
  GameScene::neighbours.openBuyProp = [](PropID key, const std::string& place, int advertsLeft,
                                         int most, Action<> advert) {
    // Leaves before a dialog is created, so a prop without a gold price row opens nothing and
    // pauses nothing.
    if (!Global::pProp->GetBuy(key)) return;
    auto& dialog = SceneMgr::AddNode<BuyPropDialog>("Prefab/BuyPropDialog");
    dialog.Show(key, "Stores");
    dialog.func_callback_buy = [] {
      GiftDataMgr::ins().TryPopGiftImmediately(GiftTriggerType::Gold, {}, true);
    };
    const auto trigger = OutOfPropOffer(key);
    // Props without an offer of their own get no close callback.
    if (trigger)
      dialog.func_callback_close = [trigger] {
        GiftDataMgr::ins().TryPopGiftImmediately(*trigger, {}, true);
      };
    // A limit of 0 leaves the advert button hidden. With 2 of 5 left the label reads "(2/5)"; with
    // 0 of 5 the button shows but is locked.
    if (most > 0) {
      dialog.SetAdvPlace(EnumExtend::_type(REWARD_PLACE::None, place),
                         fmt::format("({}/{})", advertsLeft, most), advertsLeft > 0);
      dialog.func_callback_adv = std::move(advert);
    }
  };
  GameScene::neighbours.openDirectPurchase = [](PropID key) {
    // The rows are checked before the dialog is added, because `Show` would otherwise open it with
    // no pack to sell.
    if (StoresMgr::GetCfgsByTypeAndPropID(BuySpotType::BuyPropTips, key).empty()) return;
    SceneMgr::AddNode<BuyDirectPurchasingDialog>("Prefab/BuyDirectPurchasingDialog").Show(key);
  };
  DataCenter::neighbours.openStore = [](const std::string& place) {
    SceneMgr::AddNode<StoreDialog>("Prefab/StoreDialog").Show(place);
  };
}

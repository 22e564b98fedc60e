/*
 * Carries a real-money purchase from the tap to the grant. InitPurchases hooks the two service
 * answers and registers the products, BuyPay asks for a purchase, and BuyCallBack later finds the
 * row by product id, grants it, announces the result on the bus and reports it. The lookups return
 * pointers into the shared store table, whose prices InitCallBack overwrites in place, so cells
 * that hold a row see the new price when they next draw.
 */
#include "economy/store/stores_mgr.h"

#include <cctype>

#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/gift_stalls.h"
#include "data/models/other.h"
#include "data/models/user.h"
#include "data/wallet/prop_mng.h"
#include "economy/battle_pass/battle_token_mgr.h"
#include "economy/gifts/gift_buttons_box.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/reward/sigin_reward_dialog.h"
#include "economy/store/iap_manager.h"
#include "economy/store/store_rows.h"
#include "economy/subscription/subscription_mgr.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "services/adverts/advertising_mgr.h"
#include "services/analytics/sdk_analytics.h"
#include "services/analytics/sdk_apps_flyer.h"
#include "standins/store/purchase_service.h"

namespace {

// Keeps table order and returns pointers to the table's own rows, so they hold only while that
// table is not resized or rebuilt.
template <class Keep>
std::vector<const cfbt_Stores*> Rows(Keep keep) {
  std::vector<const cfbt_Stores*> rows;
  for (const cfbt_Stores& row : DataCfg::cfbt_Storess)
    if (keep(row)) rows.push_back(&row);
  return rows;
}

// Null when nothing matched, which callers have to check.
const cfbt_Stores* First(const std::vector<const cfbt_Stores*>& rows) {
  return rows.empty() ? nullptr : rows.front();
}

// The enum passed picks the column: a spot is compared with sType, a kind with gType.
bool Is(const cfbt_Stores& row, BuySpotType spot) { return row.sType == static_cast<int>(spot); }
bool Is(const cfbt_Stores& row, GiftType kind) { return row.gType == static_cast<int>(kind); }

}  // namespace

std::vector<const cfbt_Stores*> StoresMgr::Get(BuySpotType type) {
  return Rows([type](const cfbt_Stores& row) { return Is(row, type); });
}

std::vector<const cfbt_Stores*> StoresMgr::GetCfgsByTypeAndPropID(BuySpotType type, PropID propId) {
  return Rows([=](const cfbt_Stores& row) {
    // Packs for a single prop are numbered from 10 up, so prop id 3 is looked up as gType 13.
    return Is(row, type) && row.gType == 10 + static_cast<int>(propId);
  });
}

const cfbt_Stores* StoresMgr::GetExeAd() {
  return First(Rows([](const cfbt_Stores& row) {
    return Is(row, GiftType::Ads) && Is(row, BuySpotType::Stores);
  }));
}

const cfbt_Stores* StoresMgr::GetBattleTokenCfg() {
  return First(Rows([](const cfbt_Stores& row) {
    return Is(row, GiftType::BattleToken) && Is(row, BuySpotType::BattleToken);
  }));
}

const cfbt_Stores* StoresMgr::FindByProduct(const std::string& productId) {
  // Suffixes are stripped from the row's id but not from the argument, so pass a bare product id.
  return First(Rows([&](const cfbt_Stores& row) { return Id(row.id) == productId; }));
}

std::string StoresMgr::Id(const std::string& id) { return ProductId(id); }

bool StoresMgr::ExeAd() const {
  // GetReward does not ask whether a subscription is held, so that is tested first.
  return DB::User->BExeAd() ||
         (Global::pSubscription->JudgeSubscribed() &&
          Global::pSubscription->GetReward(SubscriptionRewardType::TemporaryExeAd) > 0);
}

void StoresMgr::SetExeAd(bool value) { DB::User->SetBExeAd(value); }

void StoresMgr::InitPurchases() {
  IAPManager& iap = IAPManager::I();
  // Both answers are wired before Init is called, so that none can arrive without a receiver.
  iap.initCall = [this](bool isSuc, const std::vector<standins::StoreProduct>& products,
                        const std::string& err) { InitCallBack(isSuc, products, err); };
  iap.buyCall = [this](bool isSuc, const standins::StoreProduct& pro, const std::string& err) {
    BuyCallBack(isSuc, pro, err);
  };
  std::vector<ProductInfo> infos;
  infos.reserve(DataCfg::cfbt_Storess.size());
  for (const cfbt_Stores& row : DataCfg::cfbt_Storess)
    infos.push_back({row.id, static_cast<standins::ProductKind>(row.productType)});
  iap.Init(std::move(infos));
}

void StoresMgr::BuyPay(const cfbt_Stores& cfg, Action<bool> callback, bool b_track) {
  const std::string productId = Id(cfg.id);
  if (b_track)
    SDKAnalytics::I()
        .Track("Shoping_Commodity_Click")
        .Add("Commodity_ID", productId)
        .IsNew()
        .Send(false);
  // Opened before the request; BuyCallBack closes it, or the branch below does when the request is
  // refused.
  SceneMgr::OpenWaiting(30, 0, [callback] { callback(false); });
  if (!IAPManager::I().Buy(productId, cfg.index)) {
    SceneMgr::CloseWaiting();
    return callback(false);
  }
  callback(true);
  if (b_track)
    SDKAnalytics::I()
        .Track("Shoping_Commodity_Buy")
        .Add("Commodity_ID", productId)
        .IsNew()
        .Send(false);
  // BuyCallBack ends this state again, on success and on failure.
  AdvertisingMgr::I().EnableWaiting();
}

void StoresMgr::InitCallBack(bool isSuc, const std::vector<standins::StoreProduct>& products,
                             const std::string& err) {
  // A failed start returns before the subscription check, so it neither changes prices nor takes
  // away stored benefits.
  if (!isSuc) return Log::Warning("The purchase service did not start: " + err);
  for (const standins::StoreProduct& product : products)
    for (cfbt_Stores& row : DataCfg::cfbt_Storess)
      if (Id(row.id) == product.id) {
        // An empty price text from the service keeps the table's own price.
        if (!product.localizedPriceString.empty()) row.price = product.localizedPriceString;
        // Stops at the first row of the product, the same one that FindByProduct returns.
        break;
      }
  // One active subscription product among the registered ones is enough to keep the benefits.
  bool subscribed = false;
  for (const ProductInfo& info : IAPManager::I().infos)
    if (info.type == standins::ProductKind::Subscription)
      subscribed = subscribed || IAPManager::I().IsSubscribed(Id(info.productId));
  // Also runs for a player who never subscribed, whose benefits are then set to 0 again.
  if (!subscribed) Global::pSubscription->CancelSubscription();
  DispatcherMgr::Emit("IAPInitFinishedCallBack");
}

void StoresMgr::BuyCallBack(bool isSuc, const standins::StoreProduct& pro, const std::string& err) {
  // Both waits end before the lookup, so that a product without a row does not leave the screen
  // blocked.
  SceneMgr::CloseWaiting();
  AdvertisingMgr::I().DisableWaiting();
  const cfbt_Stores* found = FindByProduct(pro.id);
  if (!found) return;
  const cfbt_Stores& cfg = *found;
  const GiftType kind = static_cast<GiftType>(cfg.gType);
  DataCenter::GiftStalls& stalls = *DB::GiftStalls;
  if (!isSuc) {
    stalls.RemoveStoreIndex(cfg.index);
    DispatcherMgr::Emit("BuyFailCallBack", kind);
    // Sent at once here, as a failure opens no reward dialog; after Grant it is sent when that
    // dialog calls back.
    DispatcherMgr::Emit("WaitPayFinish");
    return Log::Warning("A purchase failed: " + err);
  }
  // Spending is counted only for a recorded index. The question has to come before the index is
  // removed below.
  if (stalls.IsRecordStoreIndex(cfg.index)) {
    DB::User->SetTotalConsume(DB::User->TotalConsume() + cfg.usd);
    stalls.AddBuyCount();
  }
  stalls.RemoveStoreIndex(cfg.index);

  std::string item = cfg.item;
  bool sawExeAd = false;
  // A subscription stores benefits and a battle token sets a flag. Neither goes through Grant, so
  // `sawExeAd` stays false for them.
  if (kind == GiftType::Subscription) {
    Global::pSubscription->SetSubscribedId(pro.id);
    Global::pSubscription->SetReward(cfg.item);
  } else if (kind == GiftType::BattleToken) {
    Global::pBattleTokenMgr->SetIsUnlockSenior(true);
  } else {
    if (Is(cfg, BuySpotType::Pig)) {
      // The text is built before the bank's own call below, so that call cannot alter what is
      // granted.
      item = PigReward(DB::User->PigGold(), DB::User->PigPremiums());
      PigBankData::I().InitPigBankPremiums();
    }
    if (Is(cfg, BuySpotType::GiftPop)) GiftDataMgr::ins().DealBuyGift(cfg);
    Grant(cfg, item, sawExeAd);
  }
  DispatcherMgr::Emit("BuySuccessCallBack", kind);
  if (sawExeAd && !DB::User->BExeAd()) {
    // Recorded even while a subscription hides the adverts, so that they stay away after it.
    const bool shown = !ExeAd();
    SetExeAd(true);
    // If a subscription was already hiding the adverts, nothing changes on screen and no refresh
    // is sent.
    if (shown) DispatcherMgr::Emit("RefreshCallBack");
  } else if (!sawExeAd && (kind == GiftType::Subscription || kind == GiftType::BattleToken)) {
    DispatcherMgr::Emit("RefreshCallBack");
  }
  // Receives `item` rather than the table's text, so a pig bank sale is reported with the amounts
  // really granted.
  Track(cfg, item, pro);
}

void StoresMgr::Grant(const cfbt_Stores& cfg, const std::string& item, bool& sawExeAd) {
  // Only packs of the Stores spot grow with the subscription; rows sold at other spots are granted
  // as written.
  const int bonus =
      Is(cfg, BuySpotType::Stores)
          ? Global::pSubscription->GetReward(SubscriptionRewardType::StoreRewardIncrease)
          : 0;
  std::vector<RewardRow> rows = BoostedRows(item, bonus);
  // Only ever raises the caller's flag, which BuyCallBack reads after the grant.
  for (const RewardRow& row : rows) sawExeAd = sawExeAd || row.id == PropID::ExeAd;
  const std::string sign = EnumName(static_cast<BuySpotType>(cfg.sType));
  // The rewards are paid here, before the dialog exists.
  std::vector<int> before = GrantRewardRows(*Global::pProp, rows, sign);
  auto& dialog = SceneMgr::AddNode<SiginRewardDialog>("Prefab/SiginRewardDialog");
  // Captures a copy of the row, so the callback does not depend on the caller's reference when the
  // dialog closes.
  dialog.cback = [cfg] {
    GiftButtonsBox::BuyCallBack(cfg);
    DispatcherMgr::Emit("WaitPayFinish");
  };
  // Both vectors are moved away, so nothing below may read them.
  dialog.Show(RewardType::None, std::move(before), std::move(rows), REWARD_PLACE::None,
              Is(cfg, GiftType::Ads), sign);
}

void StoresMgr::Track(const cfbt_Stores& cfg, const std::string& item,
                      const standins::StoreProduct& pro) {
  DataCenter::Other& other = *DB::Other;
  other.SetBuyNum(other.BuyNum() + 1);
  // Read before today's date overwrites it.
  const std::string last = other.BuyInterval();
  // Whole days since the last purchase: bought on the 1st and again on the 4th gives 3, and a
  // first purchase gives 0.
  const int repeatTime =
      last.empty() ? 0 : (DateTime::Today() - MDateTime::Parse(last).Date()).Days();
  other.SetBuyInterval(DateTime::Today().ToString());
  std::string transaction = pro.transactionID;
  std::erase_if(transaction, [](unsigned char c) { return std::isspace(c); });
  // A blank transaction id still updates the counters above but reports nothing. Whitespace is
  // stripped only for this test; the id is sent unchanged.
  if (transaction.empty()) return;
  SDKAnalytics::I()
      .Track("Shoping_Commodity_Reward")
      .Add("Commodity_ID", Id(cfg.id))
      .Add("BuyNum", other.BuyNum())
      .Add("RepeatTime", repeatTime)
      .Add("CommodityItem", item)
      .Add("Dill_ID", pro.transactionID)
      .Send(true);
  SDKAnalytics::I().Track("").Add("PayNum", 1).Add("PayMoney", cfg.usd).UserAdd();
  SDKAppsFlyer::I().Purchase(item,
                             {.localizedPriceString = pro.localizedPriceString,
                              .localizedPrice = pro.localizedPrice,
                              .isoCurrencyCode = pro.isoCurrencyCode,
                              .transactionID = pro.transactionID},
                             cfg);
}

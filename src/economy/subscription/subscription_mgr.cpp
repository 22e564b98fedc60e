/*
 * Keeps the subscription in device preferences: one key for the product id and one per benefit. A
 * non-empty id is what counts as subscribed, while benefit values are read independently of it, so
 * starting and cancelling must write both.
 */
#include "economy/subscription/subscription_mgr.h"

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/wallet/prop_id.h"
#include "economy/avatars/head_mrg.h"
#include "economy/store/iap_manager.h"
#include "economy/store/stores_mgr.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "framework/util/string_extend.h"
#include "services/analytics/sdk_analytics.h"

namespace {

constexpr const char* kProductKey = "Subscription_Product_Id";

/// "Subscription_TemporaryExeAd"; a number that names no benefit keeps its number.
std::string Key(int benefit) {
  // Benefit 1 gives "Subscription_StoreRewardIncrease", and 9 gives "Subscription_9".
  // HeadFrameUnlock has to stay the highest value, since it is the bound here and in
  // CancelSubscription.
  if (benefit >= 0 && benefit <= static_cast<int>(SubscriptionRewardType::HeadFrameUnlock))
    return "Subscription_" + EnumName(static_cast<SubscriptionRewardType>(benefit));
  return "Subscription_" + std::to_string(benefit);
}

void UserProperty(const std::string& key, Json value) {
  SDKAnalytics::I().Track("").Add(key, std::move(value)).UserSet();
}

}  // namespace

int SubscriptionMgr::GetReward(SubscriptionRewardType type) const {
  return StorageMgr::GetInt(Key(static_cast<int>(type)), 0);
}

std::string SubscriptionMgr::SubscribedId() const { return StorageMgr::GetString(kProductKey); }

void SubscriptionMgr::SetSubscribedId(const std::string& id) {
  StorageMgr::SetString(kProductKey, id);
  UserProperty("SubscriptionUser", id.empty() ? "no" : "yes");
}

void SubscriptionMgr::SetReward(const std::string& reward) {
  UserProperty("IsSubscription", true);
  // Text that does not parse yields no rows, so no benefit is stored. "1|50,6|3" stores a 50
  // percent store bonus and unlocks frame 3.
  for (const std::vector<int>& row : StringExtend::ToInt(reward, 2, ',', '|').value_or(IntGrid())) {
    // The frame is unlocked and worn while the subscription lasts.
    if (row[0] == static_cast<int>(SubscriptionRewardType::HeadFrameUnlock))
      Global::pHeadMrg->SetUnLockHeadFrame(row[1], true, true);
    StorageMgr::SetInt(Key(row[0]), row[1]);
  }
}

void SubscriptionMgr::CancelSubscription() {
  // The frame's number is read before the loop below sets it to 0; 0 means there is no frame to
  // take back.
  if (const int frame = GetReward(SubscriptionRewardType::HeadFrameUnlock); frame != 0)
    Global::pHeadMrg->SetUnLockHeadFrame(frame, false, false);
  UserProperty("IsSubscription", false);
  SetSubscribedId("");
  for (int benefit = 0; benefit <= static_cast<int>(SubscriptionRewardType::HeadFrameUnlock);
       ++benefit)
    StorageMgr::SetInt(Key(benefit), 0);
}

std::vector<const cfbt_Stores*> SubscriptionMgr::GetSubscription() {
  std::vector<const cfbt_Stores*> rows;
  for (const cfbt_Stores* row : StoresMgr::Get(BuySpotType::Subscription))
    if (row->gType == static_cast<int>(GiftType::Subscription)) rows.push_back(row);
  return rows;
}

bool SubscriptionMgr::ConsiderOffer() {
  if (completeLvNum < cf_const::showSubscriptionDialogCondition) return false;
  // Restarted before the other conditions are tested, so a subscriber or a service that is not
  // ready also waits a full count again.
  completeLvNum = 0;
  return !JudgeSubscribed() && IAPManager::I().IsInitialized();
}

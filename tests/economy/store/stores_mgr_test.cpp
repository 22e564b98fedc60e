/*
 * Tests purchases end to end, from the configured rows through the payment sheet to the wallet,
 * the profile and the events sent afterwards. A purchase starts with BuyPay on a row, is answered
 * on the sheet, and then grants its reward or reports a failure. Subscriptions, the pass, the pig
 * bank and remove-ads each take their own way through that path. The fixture records events in
 * order, so a test can compare the whole sequence.
 */
#include "economy/store/stores_mgr.h"

#include <set>

#include "data/models/gift_stalls.h"
#include "data/models/user.h"
#include "data/wallet/prop_mng.h"
#include "economy/avatars/head_mrg.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/store/iap_manager.h"
#include "economy/store/store_rows.h"
#include "economy/subscription/subscription_mgr.h"
#include "flow/road_test.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "standins/store/purchase_service.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A booted game whose purchase service is up, and the bus events of purchases.
class Store : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    Global::pStores->InitPurchases();
    Step();
    // These events carry a gift type, which is added to the text, as in "BuySuccessCallBack
    // Small". The pair registered below carries no argument and is kept by key alone.
    for (const char* key : {"BuySuccessCallBack", "BuyFailCallBack"})
      DispatcherMgr::OnG(key, [this, key](GiftType type) {
        heard.push_back(std::string(key) + " " + EnumName(type));
      });
    for (const char* key : {"WaitPayFinish", "RefreshCallBack"})
      DispatcherMgr::OnG(key, [this, key] { heard.push_back(key); });
  }

  // The lookup's result is dereferenced unchecked, so the id must exist in the table.
  const cfbt_Stores& Row(const std::string& id) { return *StoresMgr::FindByProduct(id); }

  /// Buys through the sheet, and claims the reward when a dialog shows one.
  void Buy(const std::string& id, const std::string& answer = "Pay", bool claim = true) {
    bool started = false;
    // The callback reports only that the purchase started. Payment is settled later by the tapped
    // answer.
    Global::pStores->BuyPay(
        Row(id), [&](bool ok) { started = ok; }, true);
    EXPECT_TRUE(started) << id;
    Wait(0.2);
    Tap(answer);
    Wait(0.1);
    // Products without a reward dialog skip the claim, as do cancelled and declined answers.
    if (claim && answer == "Pay" && !Dialogs().empty()) {
      Wait(0.5);
      Tap("Receive");
      Wait(0.5);
    }
  }

  std::vector<std::string> heard;
};

}  // namespace

TEST_F(Store, TablesGiveWhatTheCodeNeeds) {
  std::set<int> indexes;
  std::set<std::string> ids;
  for (const cfbt_Stores& row : DataCfg::cfbt_Storess) {
    // Insert reports false for a value already present, so a repeated index or id fails at its own
    // row.
    EXPECT_TRUE(indexes.insert(row.index).second) << row.index;
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
  }
  EXPECT_EQ(StoresMgr::Get(BuySpotType::Pig).size(), 1u);
  EXPECT_EQ(StoresMgr::Get(BuySpotType::BattleToken).size(), 1u);
  EXPECT_TRUE(StoresMgr::GetExeAd() && StoresMgr::GetBattleTokenCfg());
  int adsRows = 0;
  for (const cfbt_Stores* row : StoresMgr::Get(BuySpotType::Stores))
    adsRows += row->gType == static_cast<int>(GiftType::Ads);
  EXPECT_EQ(adsRows, 1);
  for (PropID prop : {PropID::Refresh, PropID::Hint, PropID::Atlas, PropID::MagicStick}) {
    EXPECT_TRUE(Global::pProp->GetBuy(prop)) << EnumName(prop);
    EXPECT_FALSE(StoresMgr::GetCfgsByTypeAndPropID(BuySpotType::BuyProp, prop).empty());
    EXPECT_EQ(StoresMgr::GetCfgsByTypeAndPropID(BuySpotType::BuyPropTips, prop).size(), 1u);
  }
  for (const cfbt_Gift& gift : DataCfg::cfbt_Gifts) {
    // The gift's store row is looked up on the next line, so each gift must name exactly one.
    EXPECT_EQ(gift.storeIndex.size(), 1u) << gift.id;
    EXPECT_GE(GiftDataMgr::GetStoreCfg(gift)->discount, 1) << gift.id;
  }
  EXPECT_EQ(DataCfg::cfbt_Turntables.size(), 8u);
  EXPECT_EQ(DataCfg::cfbt_SignIns.size(), 7u);
  // The table needs one row more than freeGoldNum.
  EXPECT_EQ(static_cast<int>(DataCfg::cfbt_FreeGolds.size()), cf_const::freeGoldNum + 1);
  for (const cfbt_BattleTokenReward& row : DataCfg::cfbt_BattleTokenRewards)
    for (const std::string& side : {row.ordinaryRewards, row.seniorRewards})
      EXPECT_LE(ParseRewardRows(side).size(), 3u) << row.id;
}

TEST_F(Store, TakesTheServicesPricesForTheFirstRowOfAProduct) {
  EXPECT_EQ(Row("zellora.coins.s").price, "$0.99");
  // The service's price goes to the first row only, so this one must stay empty.
  EXPECT_TRUE(DataCfg::cfbt_Storess[5].price.empty()) << "a second row of the same product";
  EXPECT_TRUE(IAPManager::I().IsInitialized());
}

TEST_F(Store, GrantsAPackOnceWithItsDialogAndCountsTheSpend) {
  const int gold = Global::pProp->money();
  Buy("zellora.coins.s");
  EXPECT_EQ(Global::pProp->money(), gold + 600);
  EXPECT_THAT(heard, ElementsAre("BuySuccessCallBack Small", "WaitPayFinish"));
  EXPECT_FLOAT_EQ(DB::User->TotalConsume(), 0.99f);
  EXPECT_EQ(DB::Other->BuyNum(), 1);
  // The purchase record must be empty again once the pack is granted, or the same purchase could
  // be taken as still pending.
  EXPECT_TRUE(DB::GiftStalls->RecordStoreIndexData.Get().empty());
  EXPECT_TRUE(standins::PurchaseService::I().IsInitialized());
}

TEST_F(Store, ReportsACancelledOrDeclinedPurchaseAndGrantsNothing) {
  const int gold = Global::pProp->money();
  Buy("zellora.coins.s", "Cancel");
  Buy("zellora.coins.m", "Decline");
  EXPECT_EQ(Global::pProp->money(), gold);
  // Cancel and decline send the same pair of events, and both products have the type Small.
  EXPECT_THAT(heard, ElementsAre("BuyFailCallBack Small", "WaitPayFinish", "BuyFailCallBack Small",
                                 "WaitPayFinish"));
  EXPECT_TRUE(DB::GiftStalls->RecordStoreIndexData.Get().empty());
  EXPECT_FLOAT_EQ(DB::User->TotalConsume(), 0);
}

TEST_F(Store, BoostsOnlyTheStoresOwnPacksForASubscriber) {
  EXPECT_EQ(BoostedCount(1000, 0.5f), 1500);
  EXPECT_EQ(BoostedCount(1000, 0.33f), 1330);
  // Sets the stored benefit directly, without a subscription, so the 600 gold of the small pack
  // becomes 900.
  StorageMgr::SetInt("Subscription_StoreRewardIncrease", 50);
  const int gold = Global::pProp->money();
  Buy("zellora.coins.s");
  EXPECT_EQ(Global::pProp->money(), gold + 900);
  Buy("zellora.gift.starter");
  // The starter gift adds its plain 800. With the boost it would have added 1200.
  EXPECT_EQ(Global::pProp->money(), gold + 900 + 800) << "an offer is not the store's";
}

TEST_F(Store, RecordsRemoveAdsBoughtWhileASubscriptionHidesTheAdverts) {
  Global::pSubscription->SetSubscribedId("zellora.vip.week");
  // Benefit 0 hides the adverts, so ExeAd is already true before anything is bought.
  Global::pSubscription->SetReward("0|1");
  EXPECT_TRUE(Global::pStores->ExeAd());
  Buy("zellora.coins.xl");
  EXPECT_TRUE(DB::User->BExeAd()) << "the adverts stay away after the subscription";
  EXPECT_THAT(heard, ElementsAre("BuySuccessCallBack Big", "WaitPayFinish"))
      << "nothing changed on screen";
  Global::pSubscription->CancelSubscription();
  // With the subscription gone, only the recorded purchase can still make this true.
  EXPECT_TRUE(Global::pStores->ExeAd());
}

TEST_F(Store, SellsTheSubscriptionAndThePassWithoutARewardDialog) {
  // No claim is asked for, so a reward dialog opened by either purchase would remain and fail the
  // next check.
  Buy("zellora.vip.week", "Pay", false);
  Buy("zellora.pass", "Pay", false);
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_THAT(heard, ElementsAre("BuySuccessCallBack Subscription", "RefreshCallBack",
                                 "BuySuccessCallBack BattleToken", "RefreshCallBack"));
  EXPECT_TRUE(Global::pSubscription->JudgeSubscribed());
  EXPECT_EQ(Global::pSubscription->GetReward(SubscriptionRewardType::StoreRewardIncrease), 50);
  EXPECT_TRUE(Global::pStores->ExeAd());
  EXPECT_TRUE(DB::BattleToken->IsUnlock());
}

TEST_F(Store, ClearsTheBenefitsWhenTheServiceReportsNoSubscription) {
  DB::User->SetUnlockHeadDialog(true);
  Global::pSubscription->SetSubscribedId("zellora.vip.week");
  // Benefits use the same id and value pairs as rewards. Here 6 brings head frame 10, which must
  // be lost again below.
  Global::pSubscription->SetReward("0|1,1|50,5|1,6|10");
  EXPECT_EQ(Global::pHeadMrg->GetHeadFrame(), 10) << "the subscriber wears the frame";
  // A successful answer with an empty list means that no subscription is active, so every benefit
  // is cleared rather than left from storage.
  Global::pStores->InitCallBack(true, {}, "");
  EXPECT_FALSE(Global::pSubscription->JudgeSubscribed());
  for (int benefit = 0; benefit <= 6; ++benefit)
    EXPECT_EQ(Global::pSubscription->GetReward(static_cast<SubscriptionRewardType>(benefit)), 0);
  EXPECT_FALSE(Global::pStores->ExeAd());
  EXPECT_FALSE(Global::pHeadMrg->IsUnLockHeadFrame(10));
  EXPECT_EQ(Global::pHeadMrg->GetHeadFrame(), 1);
}

TEST_F(Store, BuildsThePigBanksProductFromTheBankAtTheGrant) {
  DB::User->SetPigGold(1200);
  DB::User->SetPigPremiums(300);
  const int gold = Global::pProp->money();
  Buy("zellora.pig");
  // The bank's 1200 and its premium of 300 are read at the grant and paid together.
  EXPECT_EQ(Global::pProp->money(), gold + 1500);
  EXPECT_EQ(DB::User->PigGold(), 0);
  // The premium is drawn anew instead of falling to 0 like the gold.
  EXPECT_GE(DB::User->PigPremiums(), 100) << "a new premium for the next";
  EXPECT_EQ(PigReward(700, 0), "0|700");
}

TEST_F(Store, UnlocksRatherThanCountsAPaidItem) {
  // At 50 percent the 100 gold becomes 150, while the values of 10 and 9 must stay as written.
  const std::vector<RewardRow> rows = BoostedRows("0|100,10|3,9|4", 50);
  EXPECT_EQ(rows[0].count, 150);
  EXPECT_EQ(rows[1].count, 3) << "a background's id is not boosted";
  EXPECT_EQ(rows[2].count, 4);
}

TEST_F(Store, StartsNothingForAProductThatCannotBeBought) {
  cfbt_Stores missing = Row("zellora.coins.s");
  missing.id = "zellora.nothing";
  // Starts as true, so the check passes only if the callback really ran with false.
  bool started = true;
  Global::pStores->BuyPay(
      missing, [&](bool ok) { started = ok; }, false);
  EXPECT_FALSE(started);
  EXPECT_THAT(Dialogs(), IsEmpty()) << "the busy overlay closed";
}

/*
 * Checks the gift tier, which rises with purchases and falls when its time runs out, and the
 * records kept for each offer. Each test sets the limits it needs through global constants, then
 * moves the clock by hand and reads the store back, partly through the saved preferences.
 */
#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/profile_test.h"
#include "platform/date_time.h"
#include "platform/preferences.h"

using GiftTiers = ProfileTest;

namespace {

// The two texts hold one entry per tier, split by bars: purchases needed to step up, and hours
// until the tier runs out. With "10|20|30", tier 3 lasts 30 hours.
void Configure(int min, int max, int first, const char* up, const char* down) {
  gift_const::stallsMin = min;
  gift_const::stallsMax = max;
  gift_const::stallsDefault = first;
  gift_const::stallsUpCondition = up;
  gift_const::stallsDownTime = down;
}

// popCycle is fixed at 2, the number of pops that a restarted record shows again.
cfbt_Gift Gift(int id, bool loop, int hours, bool once = false, int association = -1) {
  cfbt_Gift gift;
  gift.id = id;
  gift.isLoop = loop;
  gift.continueTime = hours;
  gift.isOnceBuy = once;
  gift.associationId = association;
  gift.popCycle = 2;
  return gift;
}

}  // namespace

TEST_F(GiftTiers, ATierStartsClampedStepsUpAfterPurchasesAndDownWhenItsTimeIsOut) {
  DataCenter::GiftStalls& stalls = *DB::GiftStalls;
  Configure(0, 0, 2, "2|2|2", "10|20|30");
  EXPECT_EQ(stalls.GetStalls(), 0) << "without a range nothing changes";
  Configure(1, 3, 5, "2|2|2", "10|20|30");
  EXPECT_EQ(stalls.GetStalls(), 3) << "the first tier is clamped";
  EXPECT_EQ(Pref("GiftStalls.stalls"), Json(3));
  const DateTime expiry = stalls.RefreshTime();
  EXPECT_EQ(expiry, DateTime::Now().AddHours(30));

  stalls.SetGiftTypeIndexData("4", 2);
  // A change of tier drops the indices kept for the old one, in memory and in the preferences.
  stalls.SetStalls(2);
  EXPECT_TRUE(stalls.GiftTypeIndexData().empty());
  EXPECT_EQ(Pref("GiftStalls.giftTypeIndexData"), Json("{}")) << "the cleared map is stored";

  stalls.AddBuyCount();
  EXPECT_EQ(stalls.BuyCount(), 1);
  // The condition is 2, so the first purchase only counts and the second moves tier 2 to 3 and
  // sets the count back to 0.
  stalls.AddBuyCount();
  EXPECT_EQ(stalls.Stalls(), 3) << "two purchases step up";
  EXPECT_EQ(stalls.BuyCount(), 0);
  stalls.AddBuyCount();
  stalls.AddBuyCount();
  EXPECT_EQ(stalls.Stalls(), 3) << "the top tier stays";
  // Without a higher tier to reach, the count is not reset.
  EXPECT_EQ(stalls.BuyCount(), 2);

  // 31 hours outlast the 30 of tier 3, and the drop shows when GetStalls is called.
  Clock::Advance(31 * 3600);
  EXPECT_EQ(stalls.GetStalls(), 2);
  stalls.SetStalls(1);
  Clock::Advance(11 * 3600);
  EXPECT_EQ(stalls.GetStalls(), 1) << "the lowest tier stays";
  // No new period begins at the lowest tier, so the old end stays in the past.
  EXPECT_LT(stalls.RefreshTime(), DateTime::Now());

  Configure(1, 3, 1, "2", "10");
  stalls.SetStalls(3);
  const DateTime kept = stalls.RefreshTime();
  stalls.AddBuyCount();
  EXPECT_EQ(stalls.RefreshTime(), kept) << "a tier beyond the lists changes nothing";
}

TEST_F(GiftTiers, RecordsRestartWhenTheirOfferIsDueAgain) {
  DataCenter::GiftStalls& stalls = *DB::GiftStalls;
  EXPECT_EQ(stalls.FindAndRefresh(Gift(1, true, -1)), nullptr);

  GiftData& daily = stalls.AddGiftData(Gift(1, true, 24));
  // The reference reaches the stored record, so a further pop can be shown to stop at 0 instead of
  // going negative.
  daily.nPop = 0;
  stalls.SetGiftDataPop(Gift(1, true, 24));
  EXPECT_EQ(stalls.GetGiftDataById(1)->nPop, 0);
  // 25 hours pass both the 24 of the offer and a change of day.
  Clock::Advance(25 * 3600);
  EXPECT_EQ(stalls.FindAndRefresh(Gift(1, true, 24))->nPop, 2) << "its period and day are over";

  stalls.AddGiftData(Gift(2, true, 24, true));
  stalls.SetGiftDataBuy(Gift(2, true, 24, true));
  Clock::Advance(25 * 3600);
  EXPECT_TRUE(stalls.FindAndRefresh(Gift(2, true, 24, true))->isBuy) << "bought once for good";

  stalls.AddGiftData(Gift(3, false, -1, false, 2));
  EXPECT_TRUE(stalls.IsAssociationBuy(stalls.GetGiftDataById(3), 2));
  EXPECT_FALSE(stalls.IsAssociationBuy(stalls.GetGiftDataById(3), -2))
      << "without a row the association is none";
  // A purchase for an id that has no record does not create one.
  stalls.SetGiftDataBuy(Gift(9, true, -1));
  EXPECT_EQ(stalls.GetGiftDataById(9), nullptr);

  stalls.AddGiftBuyData(5, 2);
  stalls.AddGiftBuyData(5, 7);
  // Values for one key are joined by commas in the order they were added.
  EXPECT_EQ(*stalls.GiftBuyData().Find("5"), "2,7");
  stalls.RemoveGiftBuyData(5);
  EXPECT_EQ(Pref("GiftStalls.giftBuyData"), Json("{}"));

  stalls.AddRecordStoreIndex(4);
  // Adding the same index twice stores it once, so a single removal is enough.
  stalls.AddRecordStoreIndex(4);
  EXPECT_TRUE(stalls.IsRecordStoreIndex(4));
  EXPECT_EQ(Pref("GiftStalls.recordStoreIndexData"), Json("[4]"));
  stalls.RemoveStoreIndex(4);
  EXPECT_FALSE(stalls.IsRecordStoreIndex(4));
  // A type without an index answers -1, while a button without data answers 0.
  EXPECT_EQ(stalls.GetGiftTypeIndexData(7), -1);
  EXPECT_EQ(stalls.GetShowGiftButtonDataByIndex(0), 0);
}

/*
 * Tests the managers behind the daily rewards without their dialogs: the sign-in track, the
 * wheel's spins and the free-gold adverts. Each of them works out what a new date changes when it
 * is asked, so the tests move the clock and simply call again.
 */
#include "data/wallet/prop_mng.h"
#include "economy/free_gold/free_gold_mgr.h"
#include "economy/sign_in/daily.h"
#include "economy/sign_in/sign_in_mgr.h"
#include "economy/turntable/turntable_mgr.h"
#include "flow/road_test.h"
#include "framework/global.h"

using DailyRewards = RoadTest;

namespace {

constexpr double kDay = 86400;

}  // namespace

TEST_F(DailyRewards, SignInWalksTheTrackRepeatsTheLastDayAndRestartsAfterAGap) {
  cf_const::isOpenSignIn = true;
  SignInMgr& sign = *Global::pSignIn;
  int day = -1;
  // Claim each day for eight days: the seventh day's cell repeats.
  std::vector<int> claimed;
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(sign.Judge()) << "day " << i;
    // Get writes the zero-based index of the due day into its argument, and Receive then marks
    // today as claimed, so the index has to be read first.
    sign.Get(day);
    claimed.push_back(day);
    sign.Receive();
    EXPECT_FALSE(sign.Judge()) << "claimed today";
    Clock::Advance(kDay);
  }
  EXPECT_THAT(claimed, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 6));
  Clock::Advance(kDay);  // a missed day
  EXPECT_TRUE(sign.Judge());
  sign.Get(day);
  EXPECT_EQ(day, 0);
}

TEST_F(DailyRewards, SignInOffIsNeitherOfferedNorTouched) {
  cf_const::isOpenSignIn = false;
  DB::User->SetSiDay(3);
  // A gap of five days would restart an active track; with sign-in off, calling Judge must leave
  // the stored day at 3.
  DB::User->SetSiTime(DateTime::Today().AddDays(-5).ToString());
  EXPECT_FALSE(Global::pSignIn->Judge());
  EXPECT_EQ(DB::User->SiDay(), 3);
}

TEST_F(DailyRewards, AClockSetBackCountsAsTheSameDay) {
  // The last claim is dated two days ahead, which must count as 0 days passed and not as -2.
  DB::User->SetSiTime(DateTime::Today().AddDays(2).ToString());
  EXPECT_EQ(Global::pSignIn->_getDays(), 0);
  EXPECT_EQ(DaysSince(""), 0);
  EXPECT_EQ(DaysSince("nonsense"), 0);
}

TEST_F(DailyRewards, TheWheelGivesFreeSpinsFirstAndRefillsEachDay) {
  cf_const::turntableFreeNum = 1;
  cf_const::turntableAdNum = 3;
  TurntableMgr& wheel = *Global::pTurntable;
  // Free and advert spins share one count, 1 + 3 = 4. The free one is used first, so a count of 4
  // means a free spin and 3 means an advert.
  EXPECT_EQ(wheel.GetNum(), 4);
  EXPECT_TRUE(TurntableMgr::JudgeFree(wheel.GetNum()));
  wheel.Use();
  EXPECT_EQ(wheel.GetNum(), 3);
  EXPECT_FALSE(TurntableMgr::JudgeFree(3));
  // Five calls meet three remaining spins, so the last two must leave the count at 0.
  for (int i = 0; i < 5; ++i) wheel.Use();
  EXPECT_EQ(wheel.GetNum(), 0) << "never below none";
  Clock::Advance(kDay);
  EXPECT_EQ(wheel.GetNum(), 4);
  // The allowance is now 1 + 1 = 2. Reading the count cuts the 4 to 2 and also stores the lower
  // value.
  cf_const::turntableAdNum = 1;
  EXPECT_EQ(wheel.GetNum(), 2) << "a lowered allowance clamps what is stored";
  EXPECT_EQ(DB::User->TuNum(), 2);
}

TEST_F(DailyRewards, FreeGoldCountsTheDaysAdvertsAndItsChestUntilTheDateChanges) {
  cf_const::freeGoldNum = 3;
  FreeGoldMgr& gold = *Global::pFreeGold;
  EXPECT_EQ(gold.Refresh(), 0);
  // Four adverts are counted against an allowance of three, so the last call must not raise the
  // count.
  for (int i = 1; i <= 4; ++i) gold.SetNum();
  EXPECT_EQ(gold.Refresh(), 3) << "capped at the allowance";
  EXPECT_FALSE(gold.IsFreeClick());
  EXPECT_TRUE(gold.IsClick()) << "the chest is still due";
  gold.SetChest(true);
  EXPECT_FALSE(gold.IsClick());
  Clock::Advance(-kDay);
  EXPECT_EQ(gold.Refresh(), 3) << "a clock set back keeps the day's count";
  // The clock stood one day back, so two days forward is the day after the count was made, which
  // clears both the count and the chest.
  Clock::Advance(2 * kDay);
  EXPECT_EQ(gold.Refresh(), 0);
  EXPECT_FALSE(gold.Chest());
}

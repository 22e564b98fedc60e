/*
 * Runs the daily bookkeeping at chosen times and checks which allowances and flags it renews. The
 * stored profile carries the last day from one run to the next, so the order of the runs matters.
 */
#include "flow/loading/daily_bookkeeping.h"

#include "data/models/all.h"
#include "flow/road_test.h"
#include "framework/global.h"
#include "platform/date_time.h"
#include "services/analytics/sdk_analytics.h"

namespace Clock = platform::Clock;
using platform::DateTime;
using DailyBookkeepingTest = RoadTest;

TEST_F(DailyBookkeepingTest, RefillsTheAllowancesOncePerCalendarDay) {
  Clock::Set(DateTime(2027, 1, 4, 10, 0));
  cf_const::WatchAdvHintMax = 3;
  cf_const::parkGameCount = 2;
  DailyBookkeeping::Run();
  EXPECT_TRUE(Global::bFirstDay);
  EXPECT_EQ(DB::Other->PlayDay(), 1);
  EXPECT_EQ(DB::Other->WadHint(), 3);
  EXPECT_TRUE(DB::User->PigFirst());
  EXPECT_TRUE(DB::Other->FirstBegin_());
  EXPECT_EQ(DB::AmuPark->GetTickets("MagicCube"), 2);

  // Uses up the allowances first, so that a refill on the same day would be noticed.
  DB::Other->SetWadHint(0);
  DB::User->SetPigFirst(false);
  Global::bLoginInterstitial = false;
  Clock::Set(DateTime(2027, 1, 4, 23, 0));
  DailyBookkeeping::Run();
  EXPECT_EQ(DB::Other->WadHint(), 0) << "the same day refills nothing";
  EXPECT_FALSE(DB::User->PigFirst());
  EXPECT_FALSE(Global::bLoginInterstitial);

  // Only ninety minutes after the last run, but past midnight: the date decides, not the hours
  // elapsed.
  Clock::Set(DateTime(2027, 1, 5, 0, 30));
  DailyBookkeeping::Run();
  EXPECT_EQ(DB::Other->WadHint(), 3);
  EXPECT_TRUE(DB::User->PigFirst());
  EXPECT_TRUE(Global::bLoginInterstitial);
  EXPECT_FALSE(Global::bFirstDay);
}

TEST_F(DailyBookkeepingTest, ReportsTheFirstLaunchOnlyOnce) {
  // The loop variable is the value expected: true from the first run, false from the second.
  for (bool first : {true, false}) {
    DailyBookkeeping::Run();
    const Json* sent = SDKAnalytics::I().Parameters().Find("FirstBegin");
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, Json(first));
  }
}

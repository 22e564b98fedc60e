/*
 * Checks the star and week leaderboards, both as data and in their dialog. Rivals come from each
 * board's configuration, their grown scores and the update date are kept in Storage, and the
 * player's totals in DB::AchUser. The week test sets the clock before handing today's date to
 * CheckNewWeek, which decides whether the weekly scores start again.
 */
#include "economy/leaderboards/ranking_mgr.h"

#include "data/models/all.h"
#include "engine/draw/text.h"
#include "engine/scene/template.h"
#include "flow/road_test.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"

using Leaderboards = RoadTest;
using platform::DateTime;

TEST_F(Leaderboards, EachBoardHasAHundredRivalsAndMore) {
  for (const Ranking::Manager* board : {&RankingMgr::I().mgrStar, &RankingMgr::I().mgrWeek}) {
    EXPECT_GE(board->cfg.names.size(), 99u);
    // Every rival name needs a score of its own, so the two lists must have the same length.
    EXPECT_EQ(board->cfg.names.size(), board->cfg.stars.size());
  }
}

TEST_F(Leaderboards, TheWeekStartsAgainOnceEachWeekFromSunday) {
  RankingMgr& mgr = RankingMgr::I();
  Clock::Set(DateTime(2027, 1, 6, 10));  // a Wednesday
  mgr.CheckNewWeek(DateTime::Today());
  // 3 January 2027 is the Sunday before that Wednesday, so the stored date is the start of the
  // current week and not the day of the check.
  EXPECT_EQ(Storage::RankingWeekUpdateTime(), DateTime(2027, 1, 3).ToString());
  // The player views the board every day, which moves the update date to tomorrow.
  Storage::SetRankingWeekLocalData({50, 60});
  DB::AchUser->SetSumWeekStar(12);
  for (int day = 7; day <= 9; ++day) {
    Clock::Set(DateTime(2027, 1, day, 10));
    Storage::SetRankingWeekUpdateTime(DateTime(2027, 1, day + 1).ToString());
    mgr.CheckNewWeek(DateTime::Today());
    EXPECT_EQ(DB::AchUser->SumWeekStar(), 12) << "no restart within the week";
  }
  Clock::Set(DateTime(2027, 1, 10, 8));  // Sunday
  mgr.CheckNewWeek(DateTime::Today());
  EXPECT_EQ(DB::AchUser->SumWeekStar(), 0) << "a daily viewer still gets the new week";
  EXPECT_TRUE(Storage::RankingWeekLocalData().empty());
  // A total other than 0 is put back after the restart, so that a second restart on Monday would
  // be noticed.
  DB::AchUser->SetSumWeekStar(4);
  Clock::Set(DateTime(2027, 1, 11, 8));  // Monday
  mgr.CheckNewWeek(DateTime::Today());
  EXPECT_EQ(DB::AchUser->SumWeekStar(), 4) << "Monday is no second restart";
}

TEST_F(Leaderboards, TheDialogShowsTheRivalsAndPinsThePlayer) {
  DB::AchUser->SetSumStar(0);
  // With the flag off, the star board is shown without its rivals growing, which keeps its stored
  // scores empty.
  RankingMgr::I().mgrStar.bUpdate = false;
  SceneMgr::AddNode<Component>("Prefab/RankingListDialog");
  Wait(1);
  // The list holds one entry more than there are rivals, because the player is ranked among them.
  EXPECT_EQ(RankingMgr::I().datas.size(), RankingMgr::I().mgrStar.cfg.names.size() + 1);
  EXPECT_EQ(TextAt("Own/Place"), "100+") << "the player at 0 stars ranks beyond the hundred";
  EXPECT_EQ(Storage::RankingStarLocalData(), std::vector<int>())
      << "no growth without the day's flag";
  Tap("Pages/Week");
  Wait(0.5);
  EXPECT_EQ(TextAt("Own/Score/Value"), "0");
  EXPECT_FALSE(Storage::RankingWeekLocalData().empty()) << "the week grows at its first showing";
  // Showing the week board moves its update date to tomorrow, the same effect that the week test
  // writes by hand for a daily viewer.
  EXPECT_EQ(MDateTime::Parse(Storage::RankingWeekUpdateTime()), DateTime::Today().AddDays(1));
}

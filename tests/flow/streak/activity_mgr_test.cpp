/*
 * Checks the weekly winning streak event: when an issue is scheduled, how wins open its chests,
 * and what ends the streak or the issue. A test puts a timetable and chests into the shared
 * manager, sets the clock and calls CheckIssue, which writes the current issue to the database.
 * Wins then change the streak data there, and a later CheckIssue keeps the issue or moves on to
 * the next. The clock has to be set before CheckIssue, because the dates come from it.
 */
#include "flow/streak/activity_mgr.h"

#include "board/game/board_neighbours.h"
#include "board/level_mgr/level_mgr.h"
#include "data/models/activity.h"
#include "flow/road_test.h"
#include "framework/global.h"

using namespace Game::Activity::WinningStreak;
namespace Clock = platform::Clock;
using platform::DateTime;

class WinningStreak : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    mgr.Init();
    activity_const::winningStreakUnlockLv = 12;
    Storage::SetMaxLevel(12);
  }
  // A row is weekday, start hour and end hour, with a bar between rows: 6,10,22 is Saturday from
  // 10:00 to 22:00.
  void Timetable(const std::string& text) { mgr._cfgs = ParseTimetable(text); }
  // Issues 1 and 2 get the same chests, one for each streak length in the list.
  void Chests(std::vector<int> conditions) {
    mgr._datas.clear();
    for (int id : {1, 2})
      for (int condition : conditions) mgr._datas[id].push_back({condition, {{0, 10}}});
  }
  ActivityIssue& Issue() { return DB::Activity->WinningStreakIssue(); }
  ActivityData& Data() { return DB::Activity->WinningStreakData(); }
  void Win(int times) {
    for (int i = 0; i < times; ++i) mgr.AddWinningStreak();
  }

  ActivityMgr& mgr = ActivityMgr::I();
};

TEST_F(WinningStreak, AnIssueIsTodaysWhileItsHoursLastElseNextWeeks) {
  Timetable("6,10,22");
  Clock::Set(DateTime(2027, 1, 2, 21, 0, 0));  // a Saturday
  mgr.CheckIssue();
  EXPECT_EQ(Issue().StartTime, DateTime(2027, 1, 2, 10, 0, 0));
  EXPECT_EQ(Issue().EndTime, DateTime(2027, 1, 2, 22, 0, 0));
  EXPECT_EQ(Issue().id, 1);
  EXPECT_TRUE(mgr.IsActivityEnable());
  EXPECT_TRUE(DB::Activity->WinningStreakNotice());

  // With the issue emptied, CheckIssue schedules anew; at 22:30 the hours of 2 January are past,
  // so it takes the 9th.
  Issue() = {};
  Clock::Set(DateTime(2027, 1, 2, 22, 30, 0));
  mgr.CheckIssue();
  EXPECT_EQ(Issue().StartTime, DateTime(2027, 1, 9, 10, 0, 0));
  EXPECT_FALSE(mgr.IsActivityEnable());
  EXPECT_FALSE(mgr.IsActivityNotice()) << "it starts on another day";
  Clock::Set(DateTime(2027, 1, 9, 8, 0, 0));
  EXPECT_TRUE(mgr.IsActivityNotice());
}

TEST_F(WinningStreak, OfTwoRowsOnOneDayTheLaterWins) {
  Timetable("1,10,22|1,12,23");
  Clock::Set(DateTime(2027, 1, 4, 8, 0, 0));  // a Monday
  mgr.CheckIssue();
  EXPECT_EQ(Issue().StartTime, DateTime(2027, 1, 4, 12, 0, 0));
  EXPECT_EQ(Issue().EndTime, DateTime(2027, 1, 4, 23, 0, 0));
}

TEST_F(WinningStreak, WinsOpenChestsAndALossKeepsThem) {
  Timetable("1,0,23");
  Chests({3, 5, 10});
  Clock::Set(DateTime(2027, 1, 4, 8, 0, 0));
  mgr.CheckIssue();
  // Seven wins reach the chests at 3 and 5 but not the one at 10.
  Win(7);
  EXPECT_EQ(Data().cur, 7);
  EXPECT_EQ(Data().rewardStatus,
            (std::vector{RewardStatus::Receive, RewardStatus::Receive, RewardStatus::None}));
  EXPECT_TRUE(mgr.IsHasReward());
  mgr.ClearWinningStreak("TimeOut");
  EXPECT_EQ(Data().cur, 0);
  EXPECT_EQ(Data().max, 7);
  EXPECT_EQ(Data().rewardStatus[1], RewardStatus::Receive);

  Storage::SetMaxLevel(11);
  Win(1);
  EXPECT_EQ(Data().cur, 0) << "before the unlock level nothing counts";
}

TEST_F(WinningStreak, AnIssueThatIsOverStaysWhileAChestWaits) {
  Timetable("1,0,23");
  Chests({2, 4});
  Clock::Set(DateTime(2027, 1, 4, 8, 0, 0));
  mgr.CheckIssue();
  Win(2);
  Clock::Set(DateTime(2027, 1, 5, 8, 0, 0));
  mgr.CheckIssue();
  EXPECT_EQ(Issue().id, 1);
  EXPECT_TRUE(mgr.IsActivityOver());

  // Once the waiting chest is taken the issue may go, although the chest at 4 was never reached.
  // The next Monday after 5 January is the 11th.
  Data().SetRewardStatus(0, RewardStatus::Complete);
  mgr.CheckIssue();
  EXPECT_EQ(Issue().id, 2);
  EXPECT_EQ(Issue().StartTime, DateTime(2027, 1, 11));
  EXPECT_EQ(Data().cur, 0);
  EXPECT_EQ(Data().rewardStatus, std::vector<RewardStatus>(2, RewardStatus::None));

  // Issue 2 ran on the 11th without a win, so no chest holds it back a day later.
  Clock::Set(DateTime(2027, 1, 12, 8, 0, 0));
  mgr.CheckIssue();
  EXPECT_EQ(Issue().id, 1) << "after the last issue of the file the first returns";
}

TEST_F(WinningStreak, LeavingOnlyTheNewestNormalLevelCostsTheStreak) {
  Timetable("1,0,23");
  Chests({3});
  Clock::Set(DateTime(2027, 1, 4, 8, 0, 0));
  mgr.CheckIssue();
  Win(2);
  LevelMgr level;
  LevelManagerBase* const saved = Global::pLevel;
  // The level lives on this test's stack, so the global pointer has to be put back before the test
  // returns.
  Global::pLevel = &level;
  int yes = 0;
  struct Case {
    int level;
    bool challenge;
  };
  // With 12 levels passed, level 5 is an old one, and level 12 is played here as a challenge. Both
  // run the first callback at once and keep the streak of 2.
  for (const Case& c : {Case{5, false}, Case{12, true}}) {
    level.nCurLv = c.level;
    Global::isChallengeLv = c.challenge;
    mgr.CreateExitHintDialog([&yes] { ++yes; }, [] { FAIL(); }, "BackHome");
  }
  EXPECT_EQ(yes, 2);
  EXPECT_EQ(Data().cur, 2);

  Global::isChallengeLv = false;
  level.nCurLv = 12;
  Data().SetRewardStatus(0, RewardStatus::Complete);
  GameScene::neighbours.exitHint([&yes] { ++yes; }, [] { FAIL(); }, "Restart");
  EXPECT_EQ(yes, 3) << "the board asks through its neighbour; with every chest taken, no dialog";
  EXPECT_EQ(Data().cur, 0);
  Global::pLevel = saved;
}

TEST_F(WinningStreak, TheShippedChestsAndTimetableFitTogether) {
  mgr.Init();
  // The loop reads issue 1 with at(), which throws when the key is missing, so the test has to
  // stop here first.
  ASSERT_TRUE(mgr._datas.count(1));
  for (const auto& [id, rows] : mgr._datas) {
    EXPECT_EQ(rows.size(), mgr._datas.at(1).size()) << "issue " << id;
    EXPECT_LE(rows.size(), 4u) << "issue " << id;
  }
  ASSERT_FALSE(mgr._cfgs.empty());
  for (const IssueCfg& row : mgr._cfgs) EXPECT_LE(row.endTime, 23);
  // The first row lacks its end hour and the second is no number, so neither becomes an issue.
  EXPECT_TRUE(ParseTimetable("1,2|x").empty());
}

/*
 * Checks what the player sees of the streak event: the rewards handed out, the menu button's
 * countdown and the dialog after the end. The rules are tested on plain values first. The view
 * tests then set the clock, schedule an issue, load the menu and read texts by their node paths.
 * Waiting moves the game's clock too, so the times expected depend on the waits before them.
 */
#include "flow/streak/activity_views.h"

#include "data/models/activity.h"
#include "data/wallet/prop_mng.h"
#include "flow/road_test.h"
#include "flow/streak/activity_mgr.h"
#include "flow/streak/streak_rules.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

using namespace Game::Activity::WinningStreak;
using testing::ElementsAre;
namespace Clock = platform::Clock;
using platform::DateTime;
using S = RewardStatus;
using Chest = Game::Activity::WinningStreak::DataCfg;

TEST(StreakRules, TakingWaitingChestsMergesTheirRewardsInTheOrderTheyCome) {
  const std::vector<Chest> rows{{2, {{0, 60}}}, {4, {{0, 100}, {2, 1}}}, {6, {{6, 1}}}};
  std::vector<S> status{S::Receive, S::Receive, S::None};
  // Both waiting chests are taken in one call: item 0 adds up to 60 + 100 = 160 and item 2 comes
  // once. The status list is changed in place, which is why a second call finds nothing.
  const Taken taken = TakeWaiting(rows, status);
  EXPECT_EQ(taken.reward, "0|160,2|1");
  EXPECT_EQ(taken.last, 1) << "the higher chest's look";
  EXPECT_THAT(status, ElementsAre(S::Complete, S::Complete, S::None));
  EXPECT_EQ(TakeWaiting(rows, status).last, -1) << "nothing waits any more";

  ActivityData data{4, 4, {S::Receive, S::None, S::None}};
  const std::vector<Chest> banner{{3, {}}, {5, {}}, {10, {}}};
  EXPECT_EQ(BannerTarget(banner, data), 5);
  // The streak is still 4 here, so it is the statuses that move the target on to 10.
  data.rewardStatus = {S::Complete, S::Complete, S::Complete};
  EXPECT_EQ(BannerTarget(banner, data), 10) << "the last chest once every one is reached";
}

class StreakViews : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    activity_const::winningStreakUnlockLv = 12;
    Storage::SetMaxLevel(14);
    mgr.Init();
    mgr._cfgs = ParseTimetable("5,10,22");  // Fridays, 10:00 to 22:00
  }
  /// The menu at `now`, with this week's issue scheduled afresh.
  void Menu(DateTime now) {
    // The clock comes first, since CheckIssue dates the emptied issue by it.
    Clock::Set(now);
    DB::Activity->WinningStreakIssue() = {};
    mgr.CheckIssue();
    // The day's sign-in, which would come first, is taken.
    DB::User->SetSiTime(now.ToString());
    DB::User->SetSiReceive(true);
    SceneMgr::LoadScene("MainScene");
    Wait(1);
  }
  void CloseAll() {
    // The limit keeps the test from hanging on a dialog that does not close.
    for (int i = 0; i < 4 && !Dialogs().empty(); ++i) {
      Back();
      Wait(0.5);
    }
  }
  ActivityData& Data() { return DB::Activity->WinningStreakData(); }
  ActivityMgr& mgr = ActivityMgr::I();
};

TEST_F(StreakViews, TheMenuButtonWaitsForTheStartCountsDownAndGoes) {
  // Menu waits a second after loading, so about nine of the ten seconds before 10:00 are left.
  Menu(DateTime(2027, 1, 8, 9, 59, 50));
  EXPECT_THAT(Dialogs(), ElementsAre("ActivityNoticeDialog")) << "the issue starts later today";
  EXPECT_EQ(TextAt("Root/Time/Value"), "00:09");
  Back();
  Wait(0.5);
  EXPECT_EQ(TextAt("ActivityBtn/Word/Value"), "Soon");
  // This passes 10:00 by a few seconds, which leaves just under 12 hours until 22:00. The prefix
  // below leaves the last digit open.
  Wait(12);
  EXPECT_EQ(TextAt("ActivityBtn/Word/Value"), "") << "refreshed at the start";
  EXPECT_THAT(TextAt("ActivityBtn/Time/Value"), testing::StartsWith("11:59:5"));

  Menu(DateTime(2027, 1, 8, 21, 59, 50));
  CloseAll();
  EXPECT_THAT(TextAt("ActivityBtn/Time/Value"), testing::StartsWith("00:0"));
  Wait(10);
  EXPECT_EQ(TextAt("ActivityBtn/Time/Value"), "") << "hidden once the issue is over";
}

TEST_F(StreakViews, TheDialogOfAnIssueThatIsOverOnlyHandsOutWhatWaits) {
  Menu(DateTime(2027, 1, 8, 12, 0, 0));
  CloseAll();
  // Two chests wait and two are out of reach; the clock then jumps an hour past the end at 22:00.
  Data() = {4, 4, {S::Receive, S::Receive, S::None, S::None}};
  Clock::Set(DateTime(2027, 1, 8, 23, 0, 0));
  ASSERT_TRUE(ActivityBtnSet::EntryPopUp()) << "a chest waits after the end";
  Wait(1);
  EXPECT_EQ(TextAt("Root/Describe"), "This streak event is over.");
  EXPECT_EQ(TextAt("Max/Value"), "Best: 4");
  EXPECT_ANY_THROW(Tap("Root/Play"));
  // Read before anything is taken, so the rise shows whichever tap pays it out.
  const int gold = Global::pProp->money();
  Tap("Root/Take");
  Wait(3);
  EXPECT_THAT(Dialogs(), ElementsAre("ActivityDialog", "SiginRewardDialog"));
  // The chests already count as taken while the reward dialog is still up, before Receive is
  // tapped.
  EXPECT_THAT(Data().rewardStatus, ElementsAre(S::Complete, S::Complete, S::None, S::None));
  Tap("Receive");
  Wait(1);
  EXPECT_GT(Global::pProp->money(), gold);
  EXPECT_EQ(DB::Activity->WinningStreakIssue().id, 2) << "the issue moved on once nothing waited";
  EXPECT_EQ(Data().cur, 0);
}

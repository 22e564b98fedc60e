/*
 * Checks which banner a win shows, and when the winning streak's card takes the chest's place on a
 * loss. A test picks the day with At, which has the streak's issue running on the Friday and not
 * on the Monday, then sets the level, energy or challenge state, wins or loses, and reads the
 * nodes that are showing. The banners compete for one place in a fixed order of preference, and
 * the occasional ones also wait for a stored level mark.
 */
#include "data/models/all.h"
#include "data/wallet/prop_mng.h"
#include "economy/star_chest/star_chest_mgr.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/results/results_test.h"
#include "flow/results/revive_dialogs.h"
#include "flow/results/win_dialog_base.h"
#include "flow/streak/activity_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/park/amusement_park_mgr.h"

using GameResult::LostType;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Clock = platform::Clock;
using Game::Activity::WinningStreak::ActivityMgr;
using platform::DateTime;

namespace {

const DateTime kFriday{2027, 1, 8, 10, 0, 0};
const DateTime kMonday{2027, 1, 4, 10, 0, 0};

}  // namespace

/// Wins and losses with the winning streak's Friday issue running or not, on a road where every
/// one-time announcement was made.
class ResultBanners : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    Global::pChallenge->SetDialog(true);
    Global::pParkMgr->SetDialog(true);
    // A mark far up the road, so that the offer of gold for an advert stays out of these wins.
    Storage::SetWinAdvGoldOpenCondition(1000);
    activity_const::winningStreakUnlockLv = 12;
    ActivityMgr::I().Init();
    ActivityMgr::I()._cfgs = Game::Activity::WinningStreak::ParseTimetable("5,10,22");
  }
  /// The issue of the week as it stands at `now`, its own dialog already seen.
  void At(DateTime now) {
    Clock::Set(now);
    // Emptied so that CheckIssue works the issue out from `now` and not from what an earlier case
    // left.
    DB::Activity->WinningStreakIssue() = {};
    ActivityMgr::I().CheckIssue();
    DB::Activity->SetWinningStreakDialog(false);
  }
  /// The banner contents that show once the win's buttons are up.
  std::vector<std::string> Banners() {
    std::vector<std::string> shown;
    Node& banner = *Find<GameResult::WinNorDialog>()->node().Find("Root/Banner");
    for (const char* name : {"ParkGo", "ChallengeGo", "MagicCubeGo", "WinningStreakGo"}) {
      // A name counts when both the banner and its child are active, and the names come out in the
      // order of this list.
      if (banner.active() && banner.At(name).active()) shown.push_back(name);
    }
    return shown;
  }
  /// A win that leaves the star chest short of full, so that no chest opens over the buttons.
  void WinAt(int maxLevel) {
    // From 0, the three stars of a win leave the chest at 3 of 10.
    Global::pStarChest->SetStar(0);
    Storage::SetMaxLevel(maxLevel);
    Win();
    Wait(4);
  }
};

TEST_F(ResultBanners, ShowTheStreakFirstThenWhatThisLevelUnlocksThenNowAndThenAMode) {
  struct Case {
    const char* what;
    DateTime now;
    int maxLevel;  // before the win
    bool challengeTaken;
    int energy;
    std::vector<std::string> banners;
  };
  // The win itself raises the road by one, so starting one below the unlock level lands exactly on
  // it.
  const int challenge = cf_const::unLockChallenge - 1;
  const std::vector<Case> cases{
      {"the streak before all", kFriday, challenge, false, 5, {"WinningStreakGo"}},
      {"the level that opens the challenge", kMonday, challenge, false, 5, {"ChallengeGo"}},
      {"a challenge whose chest is taken", kMonday, challenge, true, 0, {}},
      {"the park's own level", kMonday, cf_const::unLockParkLv - 1, true, 1, {"ParkGo"}},
      {"now and then the challenge", kMonday, 30, false, 0, {"ChallengeGo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    At(c.now);
    Global::pChallenge->SetIsReceived(c.challengeTaken);
    DB::User->SetPhysical(c.energy);
    // A mark of 0 makes the occasional banner due in this case too, whatever mark the case before
    // it stored.
    Storage::SetWinChallengeBannerOpenCondition(0);
    WinAt(c.maxLevel);
    EXPECT_EQ(Banners(), c.banners);
    // Leaves this win dialog, so that Banners finds the one of the next case.
    Tap("Adv");
    Wait(4);  // past the level's interstitial, if one shows
  }
  // The last case was won at 30, so the mark lies between 30 + 8 = 38 and 30 + 10 = 40.
  const int mark = Storage::WinChallengeBannerOpenCondition();
  EXPECT_GE(mark, 38) << "the next one comes 8 to 10 levels later";
  EXPECT_LE(mark, 40);
}

TEST_F(ResultBanners, LeadIntoTheChallengeMapOrTheStreakWhosePlayGoesOn) {
  At(kFriday);
  // Level 20 is past the streak's unlock level of 12, so this win counts as the first of the
  // issue.
  WinAt(20);
  EXPECT_EQ(DB::Activity->WinningStreakData().cur, 1);
  EXPECT_EQ(TextAt("WinningStreakGo/Title"), "Winning Streak");
  Tap("WinningStreakGo");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), ElementsAre("WinNorDialog", "ActivityDialog"));
  // Play closes the event's dialog and the win dialog under it, and goes on as the win's own
  // button would, hence the single reset below.
  Tap("Root/Play");
  Wait(4);
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_EQ(level.nCurLv, 21) << "the event's play button went on to the next level";
  EXPECT_EQ(resets, 1);

  At(kMonday);
  WinAt(cf_const::unLockChallenge - 1);
  Tap("ChallengeGo");
  EXPECT_ANY_THROW(Tap("ChallengeGo"));
  Wait(1);
  EXPECT_EQ(SceneMgr::sCurSceneName, "ChallengeScene");
}

TEST_F(ResultBanners, OnALostLevelShowTheStreakThatOnlyGivingUpBreaks) {
  At(kFriday);
  Storage::SetMaxLevel(20);
  level.nCurLv = 20;
  DB::Activity->WinningStreakData().cur = 2;
  cf_const::resurgenceNeedGold = 50;
  // Opens the lost dialog directly, without the revive dialog and the banner that come before it
  // in play.
  auto lost = [] {
    SceneMgr::AddNode<GameResult::LostDialog>("Prefab/LostDialog").Show(LostType::TimeOut);
  };
  lost();
  Wait(1);
  EXPECT_EQ(TextAt("Streak/Card/Title"), "Winning Streak");
  EXPECT_EQ(TextAt("Chest/Bar/Value"), "") << "the streak stands in place of the chest";
  Tap("Gold");
  Wait(1);
  EXPECT_THAT(revived, ElementsAre(LostType::TimeOut));
  EXPECT_EQ(DB::Activity->WinningStreakData().cur, 2) << "a revive keeps the streak";

  lost();
  Wait(1);
  Tap("Again");
  Wait(4);
  EXPECT_EQ(DB::Activity->WinningStreakData().cur, 0);

  // The retry above broke the streak to 0, so it is set up again for the challenge level to break
  // by itself.
  DB::Activity->WinningStreakData().cur = 2;
  Global::isChallengeLv = true;
  lost();
  Wait(1);
  Tap("Home");
  Wait(4);
  // The flag is global and outlives the dialog; left on, it would make the Monday loss below a
  // challenge loss too.
  Global::isChallengeLv = false;
  EXPECT_EQ(DB::Activity->WinningStreakData().cur, 0) << "giving up a challenge level too";

  At(kMonday);
  lost();
  Wait(1);
  EXPECT_EQ(TextAt("Streak/Card/Title"), "");
  EXPECT_NE(TextAt("Chest/Bar/Value"), "");
}

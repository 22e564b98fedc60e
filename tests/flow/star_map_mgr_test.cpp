/*
 * Checks how stars are kept for each level, how they add up, and when passing a level leads to the
 * map. Calls count levels from 0 while the max level is the number passed, so that number is also
 * the index of the newest level. The tests set it in storage, call Init on the shared manager, and
 * then compare the manager's answers with the profile's sums and the saved keys.
 */
#include "flow/star_map/star_map_mgr.h"

#include "data/models/all.h"
#include "flow/road_test.h"
#include "framework/global.h"

using StarMap = RoadTest;

TEST_F(StarMap, PassedLevelsWithoutEntriesHaveThreeStars) {
  // Max level 10 means that levels 0 to 9 are passed, and 10 * 3 gives the 30.
  Storage::SetMaxLevel(10);
  StarMapMgr& map = *Global::pStarMapMgr;
  map.Init();
  EXPECT_EQ(map.GetStarNum(), 30);
  EXPECT_EQ(map.GetStar(9), 3);
  EXPECT_EQ(map.GetStar(10), 0);
  EXPECT_EQ(map.GetStarToString(map.cfgs[0]), "30/30");
  EXPECT_EQ(map.GetStar(map.GetMaxLvCount() + 5), 0) << "beyond the map it asks the profile";
}

TEST_F(StarMap, StarsOnlyRiseAndTheTotalsFollow) {
  Storage::SetMaxLevel(12);
  StarMapMgr& map = *Global::pStarMapMgr;
  map.Init();
  map.SetStar(12, 2);
  EXPECT_EQ(map.GetStar(12), 2);
  EXPECT_EQ(DB::AchUser->SumStar(), 2);
  EXPECT_EQ(DB::AchUser->SumWeekStar(), 2);
  // Saved keys count levels from 1, so level 12 is kept under 13.
  EXPECT_EQ(Pref("StarMap.lvStar.13"), Json(2));
  map.SetStar(12, 1);
  EXPECT_EQ(map.GetStar(12), 2);
  map.SetStar(12, 3);
  // The sum grows by the difference, from 2 to 3, and not by another 3.
  EXPECT_EQ(DB::AchUser->SumStar(), 3);
  EXPECT_TRUE(Pref("StarMap.lvStar.13").IsNull()) << "three stars keep no key on the device";
}

TEST_F(StarMap, AFirstWinWithoutStarsStaysAtNone) {
  StarMapMgr& map = *Global::pStarMapMgr;
  map.Init();
  map.SetStar(0, 0);
  Storage::SetMaxLevel(1);
  map.Init();
  EXPECT_EQ(map.GetStar(0), 0) << "a 0 that was never written reads as 3 once passed";
  EXPECT_EQ(Pref("StarMap.lvStar.1"), Json(0));
}

TEST_F(StarMap, ALevelPassedWithoutAResultCountsThreeAtOnceButANewestWinCountsItsOwn) {
  StarMapMgr& map = *Global::pStarMapMgr;
  map.Init();
  Storage::SetMaxLevel(1);  // the tutorial level ends with no result of its own
  EXPECT_EQ(map.GetStar(0), 3);
  EXPECT_EQ(map.GetStarNum(), 3) << "as after the next start";
  Storage::SetMaxLevel(2);  // the win dialog moves the road on, then records the stars
  // Level 1 is passed by now and would read as 3 without an entry, so the rule that stars only
  // rise must not swallow this 0.
  map.SetStar(1, 0);
  EXPECT_EQ(map.GetStar(1), 0);
  EXPECT_EQ(Pref("StarMap.lvStar.2"), Json(0));
  map.Init();
  EXPECT_EQ(map.GetStarNum(), 3);
}

TEST_F(StarMap, AChapterEndLeadsToTheMapButTheLastOneDoesNot) {
  StarMapMgr& map = *Global::pStarMapMgr;
  struct Case {
    int passed;
    bool challenge;
    bool expected;
  };
  const int lastChapterEnd = map.cfgs.back().max;
  for (const Case& c :
       {Case{map.cfgs[0].max, false, true}, Case{map.cfgs[0].max, true, false},
        Case{map.cfgs[0].max + 1, false, false}, Case{lastChapterEnd, false, false}}) {
    Storage::SetMaxLevel(c.passed);
    Global::isChallengeLv = c.challenge;
    EXPECT_EQ(map.IsSwitchScene(), c.expected) << c.passed << (c.challenge ? " challenge" : "");
  }
  Global::isChallengeLv = false;
  Storage::SetMaxLevel(0);
  EXPECT_EQ(map.GetCurStarName(), map.cfgs[0].name);
}

/*
 * Checks how the theme manager treats the stored selection in DB::User->TeSid: Init fills an empty
 * one from the configured rows, up to eight, and leaves an existing one alone, after which Select
 * and Save change it.
 */
#include "economy/themes/theme_mgr.h"

#include "data/models/all.h"
#include "flow/road_test.h"
#include "framework/global.h"

using Themes = RoadTest;

namespace {

std::vector<cfbt_Theme> FreeThemes(int free, int total) {
  std::vector<cfbt_Theme> rows;
  // Ids start at 1, so FreeThemes(3, 14) gives ids 1 to 3 the flag.
  for (int i = 1; i <= total; ++i) rows.push_back({i, "", i <= free ? 1 : 0, -1, 0});
  return rows;
}

}  // namespace

TEST_F(Themes, ANewProfileSelectsAtMostEightFreeThemes) {
  for (const auto& [free, expected] : {std::pair(12, 8), std::pair(3, 3)}) {
    DataCfg::cfbt_Themes = FreeThemes(free, 14);
    DB::User->TeSid.Clear(true);
    Global::pThemeMgr->Init();
    EXPECT_EQ(DB::User->TeSid.Count(), expected);
    EXPECT_EQ(DB::User->TeSid[0], 1);
  }
}

TEST_F(Themes, AStoredSelectionStaysAndSelectToggles) {
  DB::User->TeSid.Set({9}, true);
  Global::pThemeMgr->Init();
  EXPECT_THAT(Global::pThemeMgr->SelectedIds(), testing::ElementsAre(9));
  // 4 goes in and comes out again, which leaves 9 alone.
  EXPECT_TRUE(Global::pThemeMgr->Select(4));
  EXPECT_FALSE(Global::pThemeMgr->Select(4));
  EXPECT_THAT(DB::User->TeSid.Get(), testing::ElementsAre(9));
  EXPECT_FALSE(Global::pThemeMgr->JudgeOwned(4));
  Global::pThemeMgr->Save(4);
  EXPECT_TRUE(Global::pThemeMgr->JudgeOwned(4));
}

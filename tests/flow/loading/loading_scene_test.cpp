#include "data/storage.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/global.h"
#include "support/game_test.h"

using LoadingScreen = GameTest;

TEST_F(LoadingScreen, AlwaysEndsInTheMainMenuWithEverythingSetUp) {
  LaunchToMenu();
  EXPECT_FALSE(Global::pStarMapMgr->cfgs.empty());
  EXPECT_EQ(static_cast<int>(Global::pStarMapMgr->ayStarNum.size()),
            Global::pStarMapMgr->GetMaxLvCount());
  EXPECT_EQ(TextAt("LevelBtn/Label"), "Level 1");
  EXPECT_EQ(TextAt("Chapter/Value"), "Sunny Meadow");
}

/*
 * Launches the game up to the menu and checks that the star map, the menu's texts and the level
 * tables are ready by then. It also opens and closes the login's busy overlay.
 */
#include "board/levels/level_config.h"
#include "data/storage.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/global.h"
#include "services/login/own_server_login.h"
#include "support/game_test.h"

using LoadingScreen = GameTest;

TEST_F(LoadingScreen, AlwaysEndsInTheMainMenuWithEverythingSetUp) {
  LaunchToMenu();
  EXPECT_FALSE(Global::pStarMapMgr->cfgs.empty());
  EXPECT_EQ(static_cast<int>(Global::pStarMapMgr->ayStarNum.size()),
            Global::pStarMapMgr->GetMaxLvCount());
  EXPECT_EQ(TextAt("LevelBtn/Label"), "Level 1");
  EXPECT_EQ(TextAt("Chapter/Value"), "Sunny Meadow");
  ASSERT_FALSE(LevelConfig::ayLevels.empty());
  // Index 9 is the tenth level. Its list of layers has to contain its own number, 10, and start
  // with it.
  EXPECT_THAT(LevelConfig::ayLevels[9].multilayer, testing::Contains(10));
  EXPECT_EQ(LevelConfig::ayLevels[9].multilayer.front(), 10);
  EXPECT_FALSE(LevelConfig::ayAtlas.empty());
  EXPECT_FALSE(LevelConfig::ayChallengeLevels.empty());

  // The login's requests show the busy overlay while they run.
  Authentication::OwnServerLogin::Instance().openMask(true);
  // The overlay counts as a dialog, so the list shows when it comes and goes.
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::ElementsAre("WaitingDialog"));
  Authentication::OwnServerLogin::Instance().openMask(false);
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
}

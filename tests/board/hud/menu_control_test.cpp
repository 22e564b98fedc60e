/*
 * Checks the level number and the badges of the board's header against level data that the fixture
 * owns. The tests change that data and call Init again, which must read it afresh.
 */
#include "board/hud/menu_control.h"

#include "board/level_mgr/level_mgr.h"
#include "data/profile_test.h"
#include "framework/global.h"

namespace {

class Menu : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Global::pLevel = &levels;
    levels.pRootLv = &root;
    levels.pCurLv = &layer;
    Node& node = Build(R"({"MenuControl": {"textLevel": "Level", "textMultil": "Layers/Text",
        "textRecover": "Refills/Text", "textCountdown": "Countdown/Text", "tfMultil": "Layers",
        "tfRecover": "Refills", "tfCountdown": "Countdown"},
        "children": {"Level": {"Text": {}, "Language.LanguageText": {"key": "LevelNumber"}},
          "Layers": {"children": {"Text": {"Text": {}}}},
          "Refills": {"children": {"Text": {"Text": {}}}},
          "Countdown": {"children": {"Text": {"Text": {}}}}}})");
    menu = node.Get<MenuControl>();
    Step();
  }
  void TearDown() override {
    // The global points at a member of this fixture, so it is cleared before that member is
    // destroyed.
    Global::pLevel = nullptr;
    ProfileTest::TearDown();
  }

  LevelMgr levels;
  LevelData root;
  LevelData layer;
  Ref<MenuControl> menu;
};

TEST_F(Menu, ShowsTheLevelNumberAndOnlyTheBadgesTheLevelHas) {
  // The level index counts from zero, so 11 is shown as level 12.
  levels.nCurLv = 11;
  menu->Init();
  EXPECT_EQ(TextAt("Level"), "Level 12");
  EXPECT_EQ(TextAt("Layers/Text"), "") << "one layer, no badge";
  EXPECT_EQ(TextAt("Refills/Text"), "");
  EXPECT_EQ(TextAt("Countdown/Text"), "");

  // The layer total and the countdown come from the root level, while the refills come from the
  // current layer.
  root.multilayer = {12, 20, 31};
  root.countdown = true;
  root.time = 25;
  layer.recover = {3, 2, 4};
  layer.nRecoverCount = 4;
  // The layer index counts from zero too: index 1 of three entries reads 2/3.
  levels.nCurLayer = 1;
  menu->Init();
  EXPECT_EQ(TextAt("Layers/Text"), "2/3");
  EXPECT_EQ(TextAt("Refills/Text"), "x4");
  EXPECT_EQ(TextAt("Countdown/Text"), "25S");
}

}  // namespace

/*
 * Checks the general helpers: the feedback mail link, tip dialogs, the split of a reward into
 * flying icons, and the tile size. Apart from the tip dialogs, the helpers are called without
 * booting the game.
 */
#include "framework/global.h"

#include "data/config/const_tables.h"
#include "data/wallet/prop_id.h"
#include "framework/global_mail.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/facts.h"
#include "support/game_test.h"

namespace {

using Hub = GameTest;

TEST_F(Hub, TheFeedbackMailCannotBeCutOrExtended) {
  // The user id holds characters that have a meaning in a link. They must arrive percent-encoded,
  // or & would begin a second body and # would cut the link off.
  const std::string link = Global::FeedbackLink("help@example.com", "a&body=x#y");
  EXPECT_TRUE(link.starts_with("mailto:help@example.com?subject=")) << link;
  EXPECT_EQ(link.find('#'), std::string::npos);
  EXPECT_EQ(link.find("&body="), link.rfind("&body=")) << "one body only";
  EXPECT_NE(link.find("UID%3Aa%26body%3Dx%23y%0A"), std::string::npos) << link;
  EXPECT_NE(link.find("%27s%20feedback"), std::string::npos) << link;
}

TEST_F(Hub, TipDialogsShowAKeysTextOrTheTextItself) {
  Boot();
  Global::CreateTipDialog("Language193");
  Global::CreateTipDialog("Nothing to translate");
  Wait(0.35);
  EXPECT_EQ(SceneMgr::showingDialogs.size(), 2u);
  EXPECT_EQ(TextAt("Message"), "Nothing to translate");
  EXPECT_EQ(Global::CheckNetworkState(), 0);
}

TEST_F(Hub, GoldFliesInAtMostTenIcons) {
  struct Case {
    PropID type;
    int total, icons, each;
  };
  // The money rows fit one icon per full ten, held between 1 and 10, with a share rounded down: 35
  // gives 3 icons of 11, which leaves 2 over, and 250 gives 10 icons of 25.
  for (const Case& c : {Case{PropID::Money, 35, 3, 11},
                        {PropID::Money, 5, 1, 5},
                        {PropID::Money, 250, 10, 25},
                        {PropID::Hint, 3, 3, 1}}) {
    const Global::FlyerShares shares = Global::FlyerSharesOf(c.type, c.total);
    EXPECT_EQ(shares.num, c.icons) << c.total;
    EXPECT_EQ(shares.one, c.each) << c.total;
  }
}

TEST_F(Hub, TileSizeAndPlatform) {
  cf_const::sizeSlotMax = 120;
  // The width allows 700 / 7 = 100 and the height 900 / 10 = 90. The smaller one counts, unless
  // sizeSlotMax is lower still, as with 80 below.
  EXPECT_EQ(Global::GetShapeSize({{0, 0}, {700, 900}}, 7, 10), 90);
  cf_const::sizeSlotMax = 80;
  EXPECT_EQ(Global::GetShapeSize({{0, 0}, {700, 900}}, 7, 10), 80);
  EXPECT_EQ(Global::GetPlatformID(), -1);
}

}  // namespace

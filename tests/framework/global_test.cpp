#include "framework/global.h"

#include "framework/global_mail.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/facts.h"
#include "support/game_test.h"

namespace {

using Hub = GameTest;

TEST_F(Hub, TheFeedbackMailCannotBeCutOrExtended) {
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

}  // namespace

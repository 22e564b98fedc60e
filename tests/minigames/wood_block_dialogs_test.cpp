// The wood-block game's revive offer: it answers once, an advert that cannot be shown leaves the
// countdown going after the tip, and the countdown dies with the dialog.

#include "engine/motion/tween.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/wood_block/revive_wood_block_dialog.h"
#include "standins/adverts/advert_stand_in.h"
#include "support/game_test.h"

namespace {

using GameWoodBlock::ReviveWoodBlockDialog;
using standins::AdvertStandIn;

class WoodBlockDialogs : public GameTest {
 protected:
  void Open() {
    auto& dialog = SceneMgr::AddNode<ReviveWoodBlockDialog>("Prefab/ReviveWoodBlockDialog");
    // Set before Show and collecting every answer instead of the last one, so that a second answer
    // would be seen.
    dialog.cback = [this](bool revive) { answers.push_back(revive); };
    dialog.Show();
  }
  std::vector<bool> answers;
};

TEST_F(WoodBlockDialogs, TheCountdownRunsOutIntoOneRefusal) {
  LaunchToMenu();
  Open();
  Wait(1.1);
  EXPECT_EQ(TextAt("Clock/Value"), "6") << "it opens after a second";
  // The clock starts at 6 after about a second and so ends near the seventh. This check falls at
  // 5.1 seconds, the one for the answer at 8.1.
  Wait(4);
  EXPECT_LE(std::stoi(TextAt("Clock/Value")), 3);
  EXPECT_TRUE(answers.empty());
  Wait(3);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(Tween::WithId("WoodBlock_Revive_Timer").empty());
  // Time enough for a leftover timer to answer again.
  Wait(2);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(WoodBlockDialogs, AnAdvertThatCannotShowStopsTheClockUntilTheTipIsClosed) {
  LaunchToMenu();
  // Sends the tap on the advert button to the tip instead of a reward.
  AdvertStandIn::I().rewardReady = false;
  Open();
  Wait(2);
  Tap("Ad");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::Contains("TipDialog"));
  // Compared with itself later, as the clock has already run for a while before the tap.
  const std::string held = TextAt("Clock/Value");
  Wait(3);
  EXPECT_EQ(TextAt("Clock/Value"), held) << "the countdown waits under the tip";
  Tap("Yes");
  // Longer than the whole count of 6, so whatever was left has run out.
  Wait(7);
  EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace

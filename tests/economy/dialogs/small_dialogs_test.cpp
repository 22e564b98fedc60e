/*
 * Opens the tooltip bubbles and the park announcement, waits out their motion, and checks their
 * text, the way they leave and the action that runs on closing.
 */
#include "economy/dialogs/tooltip_dialog.h"
#include "economy/dialogs/unlock_party_dialog.h"
#include "flow/road_test.h"
#include "framework/scenes/scene_mgr.h"

using testing::IsEmpty;
using SmallDialogs = RoadTest;

TEST_F(SmallDialogs, TooltipsShowAKeyWithoutTextAsItStandsAndLeaveTowardTheirEdge) {
  TooltipDialog& down = TooltipDialog::CreateDown("No such key {0}", {7});
  Wait(0.3);
  EXPECT_EQ(TextAt("Bubble/Text"), "No such key 7");
  Node& bubble = down.node().At("Bubble");
  const float rest = bubble.worldPosition().y;
  bool closed = false;
  down.func_close = [&] { closed = true; };
  down.Close();
  // The second call arrives while the bubble is already leaving; the motion must go on and the
  // close action must still run.
  down.Close();
  Wait(0.1);
  EXPECT_LT(bubble.worldPosition().y, rest) << "a bottom bubble leaves downward";
  Wait(0.2);
  EXPECT_TRUE(closed);

  TooltipDialog& up = TooltipDialog::CreateUp("Ok");
  Wait(0.3);
  EXPECT_EQ(TextAt("Bubble/Text"), "OK");
  // The first bubble has closed by now, so its resting height was kept in a variable for this
  // comparison.
  EXPECT_GT(up.node().At("Bubble").worldPosition().y, rest);
}

TEST_F(SmallDialogs, TheParkAnnouncementGoesOnOnceClosed) {
  int done = 0;
  SceneMgr::AddNode<UnlockPartyDialog>("Prefab/UnlockPartyDialog").Show([&] { ++done; });
  Wait(0.4);
  Tap("Sure");
  // The button accepts one tap: a second one during the closing motion throws, and the action runs
  // once.
  EXPECT_ANY_THROW(Tap("Sure"));
  Wait(0.4);
  EXPECT_EQ(done, 1);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

// The wood-block game through the real input: a shape dragged from the tray lands on the board,
// and quitting ends in the game's own end dialog, which pays a tenth of the score once.

#include "data/wallet/prop_mng.h"
#include "engine/draw/graphic.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/park_input.h"
#include "support/game_test.h"

namespace {

class WoodBlockPlay : public GameTest {
 protected:
  void Send(const std::string& command, Vec2 world) { SendAt(driver, command, world); }
  Node& At(const std::string& path) { return SceneMgr::objCurScene->At(path); }
  int Filled() {
    int filled = 0;
    for (Node* cell : At("Board").Children())
      if (cell->name.rfind("Block-", 0) == 0 && cell->Child(0).graphic()->color.a > 0.9f) ++filled;
    return filled;
  }
};

TEST_F(WoodBlockPlay, ADraggedShapeLandsAndAQuitPaysATenthOnce) {
  LaunchToMenu();
  SceneMgr::LoadScene("AmusementParkScene");
  Wait(1);
  Tap("WoodBlock/Start");
  Wait(1.5);
  ASSERT_EQ(SceneMgr::sCurSceneName, "GameWoodBlockScene");
  Wait(0.5);

  // The finger goes to the board's middle, 200 below where the shape should land.
  const Vec2 tray = At("Tray/Slot0").worldPosition();
  const Vec2 target = At("Board").worldPosition() + Vec2(0, -200);
  Send("down", tray);
  Wait(0.05);
  for (int i = 1; i <= 6; ++i) {
    Send("move", tray + (target - tray) * (i / 6.0f));
    Wait(0.05);
  }
  Send("up", target);
  Wait(0.5);
  EXPECT_GT(Filled(), 0);

  const int gold = Global::pProp->money();
  Tap("Top/Close");
  Wait(0.5);
  Tap("Yes");
  Wait(0.8);
  EXPECT_THAT(Dialogs(), testing::Contains("SettlementWoodBlockDialog"));
  EXPECT_EQ(Global::pProp->money(), gold + Filled() / 10);
  Back();
  Wait(0.5);
  Tap("Claim");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
}

}  // namespace

// The chain game on its screen: the chain grows along the path, a tapped pair goes, and the head
// reaching the end pays the score once.

#include <map>

#include "framework/buttons/m_button.h"
#include "framework/loading/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/vesk/vesk_slot_control.h"
#include "support/game_test.h"

namespace {

using GameVesk::SlotItem;

class VeskPlay : public GameTest {
 protected:
  std::vector<SlotItem*> Live() {
    std::vector<SlotItem*> live;
    for (SlotItem* item : SceneMgr::objCurScene->GetInChildren<SlotItem>())
      if (!item->IsEmty() && item->node().scale.x > 0.99f) live.push_back(item);
    return live;
  }
  bool TapPair() {
    std::map<int, SlotItem*> seen;
    for (SlotItem* item : Live()) {
      if (const auto found = seen.find(item->nKind); found != seen.end()) {
        found->second->node().Require<MButton>().ClickSelf();
        item->node().Require<MButton>().ClickSelf();
        return true;
      }
      seen[item->nKind] = item;
    }
    return false;
  }
};

TEST_F(VeskPlay, PairsGoAndTheEndOfThePathEndsTheGameOnce) {
  LaunchToMenu();
  SceneMgr::LoadScene("AmusementParkScene");
  Wait(1);
  const size_t atlases = LoadMgr::AtlasCount();
  Tap("Vesk/Start");
  Wait(1.5);
  ASSERT_EQ(SceneMgr::sCurSceneName, "GameVeskScene");
  Wait(8);
  EXPECT_GT(Live().size(), 3u) << "the chain grows";
  int taken = 0;
  for (int round = 0; round < 12; ++round) {
    if (TapPair()) ++taken;
    Wait(0.8);
  }
  EXPECT_GT(taken, 0);
  const auto ended = [&] {
    const std::vector<std::string> open = Dialogs();
    return std::find(open.begin(), open.end(), "ParkGameRewardDialog") != open.end();
  };
  for (int s = 0; s < 400 && !ended(); ++s) Wait(1);
  EXPECT_THAT(Dialogs(), testing::Contains("ParkGameRewardDialog"));
  Wait(2);
  const std::vector<std::string> open = Dialogs();
  EXPECT_EQ(std::count(open.begin(), open.end(), "ParkGameRewardDialog"), 1);
  Tap("Claim");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
  EXPECT_EQ(LoadMgr::AtlasCount(), atlases) << "the round's tile packs went with its screen";
}

}  // namespace

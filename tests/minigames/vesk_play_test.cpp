// The chain game on its screen: the chain grows along the path, a tapped pair goes, and the head
// reaching the end pays the score once.

#include <algorithm>
#include <map>

#include "framework/buttons/m_button.h"
#include "framework/loading/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/common/update_score_control.h"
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
  static void TapTile(SlotItem* item) { item->node().Require<MButton>().ClickSelf(); }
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

TEST_F(VeskPlay, ASelectedTileThatAReactionTakesLeavesNoMarkerBehind) {
  LaunchToMenu();
  SceneMgr::LoadScene("AmusementParkScene");
  Wait(1);
  Tap("Vesk/Start");
  // Until a pair's first tile sits between two of one kind, so that its gap closes on a match.
  // Before any removal the tiles stand in the order they joined, which is the chain's.
  std::vector<SlotItem*> chain;
  int a = -1, b = -1;
  for (int wait = 0; wait < 120 && a < 0; ++wait) {
    Wait(0.5);
    chain = Live();
    const int n = static_cast<int>(chain.size());
    for (int i = 1; i + 1 < n && a < 0; ++i) {
      if (chain[i - 1]->nKind != chain[i + 1]->nKind) continue;
      for (int j = 0; j < n && a < 0; ++j)
        if (std::abs(j - i) > 1 && chain[j]->nKind == chain[i]->nKind) a = i, b = j;
    }
  }
  ASSERT_GE(a, 0) << "the seeded chain comes to hold such a pair";
  Node& marker = SceneMgr::objCurScene->At("Board/Select");
  TapTile(chain[a]);
  TapTile(chain[b]);
  // The tile that the reaction will take is chosen while the pair is still going.
  TapTile(chain[a - 1]);
  EXPECT_TRUE(marker.active());
  Wait(1.5);
  EXPECT_GE(Find<UpdateScoreControl>()->Score(), 4) << "the pair, and the two that met";
  EXPECT_FALSE(marker.active());
}

}  // namespace

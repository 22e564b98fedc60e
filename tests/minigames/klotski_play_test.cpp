// The sliding game through the real input: a dragged tile walks into the free cell, a release
// under the quit dialog is not lost, and the clock's end pays the score.

#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/klotski/klotski_slot_control.h"
#include "support/game_test.h"

namespace {

using GameKlotski::SlotItem;

class KlotskiPlay : public GameTest {
 protected:
  void Start() {
    LaunchToMenu();
    SceneMgr::LoadScene("AmusementParkScene");
    Wait(1);
    Tap("Klotski/Start");
    Wait(1.5);
    ASSERT_EQ(SceneMgr::sCurSceneName, "GameKlotskiScene");
  }

  void Send(const std::string& command, Vec2 world) {
    const Vec2 pixel = Stage::Get().worldToPixels() * world;
    const Json answer = driver.Execute(fmt::format("{} {} {}", command, pixel.x, pixel.y));
    ASSERT_TRUE(answer["ok"].AsBool()) << answer.Dump();
  }

  /// The board's tiles, without the template they are copied from.
  std::vector<SlotItem*> Items() {
    std::vector<SlotItem*> items = SceneMgr::objCurScene->GetInChildren<SlotItem>(true);
    items.erase(items.begin());
    return items;
  }

  /// A live tile beside the free cell, and the free cell's centre.
  std::pair<SlotItem*, Vec2> TileBesideTheGap() {
    SlotItem* gap = nullptr;
    for (SlotItem* item : Items())
      if (item->IsEmty()) gap = item;
    for (SlotItem* item : Items()) {
      if (item->IsEmty()) continue;
      const Vec2i d{item->loc.x - gap->loc.x, item->loc.y - gap->loc.y};
      if (std::abs(d.x) + std::abs(d.y) == 1) return {item, gap->node().worldPosition()};
    }
    return {nullptr, {}};
  }
};

TEST_F(KlotskiPlay, ADraggedTileWalksIntoTheFreeCellAndALostReleaseIsKept) {
  Start();
  auto [tile, gap] = TileBesideTheGap();
  ASSERT_TRUE(tile);
  const Vec2 from = tile->node().worldPosition();
  Send("down", from);
  Wait(0.05);
  Send("move", (from + gap) * 0.5f);
  Wait(0.05);
  Send("move", gap);
  Wait(0.3);
  Send("up", gap);
  Wait(0.2);
  EXPECT_LT(
      std::hypot(tile->node().worldPosition().x - gap.x, tile->node().worldPosition().y - gap.y),
      1.0f);
  driver.Shot("/tmp/klotski.png");

  // Held while the quit dialog opens, released beneath it.
  auto [next, gap2] = TileBesideTheGap();
  ASSERT_TRUE(next);
  const Vec2 start = next->node().worldPosition();
  Send("down", start);
  Wait(0.05);
  Back();
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::Contains("QuitGameDialog"));
  Send("up", start);
  Wait(0.1);
  Tap("No");
  Wait(0.6);
  Send("move", gap2);
  Wait(0.3);
  EXPECT_EQ(next->node().worldPosition(), start) << "the tile let go and stays";
}

TEST_F(KlotskiPlay, TheClocksEndPaysTheScoreAndLeadsBackToThePark) {
  Start();
  Wait(181);
  EXPECT_THAT(Dialogs(), testing::Contains("ParkGameRewardDialog"));
  Back();
  Wait(0.5);
  Tap("Claim");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
}

}  // namespace

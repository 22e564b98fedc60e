// The cube game from its entry: the block turns under a drag, taps on three matching cubes
// remove them for 6 points, and quitting pays once and leads home.

#include <map>

#include "engine/three_d/cube_field.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/park/park_game_entry_dialog.h"
#include "minigames/park_input.h"
#include "support/game_test.h"

namespace {

using engine::CubeField;

class MagicCubePlay : public GameTest {
 protected:
  void Send(const std::string& command, Vec2 world) { SendAt(driver, command, world); }
  /// A drag across the block by `by`, in steps.
  void Drag(Vec2 by) {
    const Vec2 start = Field().node().worldPosition() - by * 0.5f;
    Send("down", start);
    for (int i = 1; i <= 10; ++i) {
      Wait(1.0 / 60);
      Send("move", start + by * (i / 10.0f));
    }
    Send("up", start + by);
    Wait(0.1);
  }
  CubeField& Field() { return SceneMgr::objCurScene->At("Field").Require<CubeField>(); }

  /// Taps, through the real input, three cubes of one picture that the eye can reach.
  bool TapThree() {
    CubeField& field = Field();
    std::map<std::string, std::vector<int>> seen;
    for (int i = 0; i < static_cast<int>(field.cubes.size()); ++i) {
      if (!field.cubes[i].visible) continue;
      const std::optional<Vec2> at = field.ScreenOf(i);
      if (!at || field.Pick(*at) != i) continue;
      std::vector<int>& same = seen[field.cubes[i].sprite.name()];
      same.push_back(i);
      if (same.size() < 3) continue;
      for (const int cube : same) {
        const Vec2 world = field.node().ToWorld(*field.ScreenOf(cube));
        Send("down", world);
        Wait(1.0 / 60);
        Send("up", world);
        Wait(1.0 / 60);
      }
      return true;
    }
    return false;
  }
};

TEST_F(MagicCubePlay, TurnsTakesTriplesAndPaysOnce) {
  LaunchToMenu();
  SceneMgr::AddNode<ParkGameEntryDialog>("Prefab/ParkGameEntryDialog")
      .Show(AmusementParkType::MagicCube, true);
  Wait(0.5);
  Tap("Free");
  Wait(2);
  ASSERT_EQ(SceneMgr::sCurSceneName, "GameMagicCubeScene");

  const float before = Field().rotation.m[0];
  Drag({300, 100});
  EXPECT_NE(Field().rotation.m[0], before) << "the block turns with the pointer";

  // Where no three alike face the eye, the block is turned a quarter and looked at again.
  int triples = 0;
  for (int round = 0; round < 16 && triples < 3; ++round) {
    if (TapThree()) {
      ++triples;
      Wait(1.8);
      continue;
    }
    Drag(round % 2 == 0 ? Vec2(450, 0) : Vec2(0, 450));
  }
  EXPECT_GT(triples, 0);
  EXPECT_EQ(TextAt("Top/Score/Value"), std::to_string(6 * triples));

  Tap("Top/Close");
  Wait(0.6);
  Tap("Yes");
  Wait(1);
  EXPECT_THAT(Dialogs(), testing::Contains("ParkGameRewardDialog"));
  Tap("Claim");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
}

}  // namespace

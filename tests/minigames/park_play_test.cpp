// The park end to end: a tile pays one energy, the game is played and quit, and the result pays
// its score once.

#include <map>

#include "data/db.h"
#include "data/models/user.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "engine/motion/tween.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/find_same/find_same_slot_control.h"
#include "support/game_test.h"

namespace {

class ParkPlay : public GameTest {
 protected:
  void OpenPark() {
    LaunchToMenu();
    SceneMgr::LoadScene("AmusementParkScene");
    Wait(1);
    ASSERT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
  }

  /// The live tiles of the find-pairs board, by kind.
  std::map<int, std::vector<GameFindSame::SlotItem*>> Tiles() {
    std::map<int, std::vector<GameFindSame::SlotItem*>> tiles;
    for (auto* tile : SceneMgr::objCurScene->GetInChildren<GameFindSame::SlotItem>())
      if (!tile->IsEmty()) tiles[tile->nKind].push_back(tile);
    return tiles;
  }

  /// Taps one pair of the board; false when it has none.
  bool TapPair() {
    for (auto& [kind, tiles] : Tiles()) {
      if (tiles.size() < 2) continue;
      tiles[0]->node().Require<MButton>().ClickSelf();
      tiles[1]->node().Require<MButton>().ClickSelf();
      return true;
    }
    return false;
  }
};

TEST_F(ParkPlay, ATilePaysOneEnergyAndAQuitPaysTheScoreOnce) {
  OpenPark();
  const int energy = DB::User->Physical();
  const int gold = Global::pProp->money();
  Tap("FindSame/Start");
  Wait(1.5);
  ASSERT_EQ(SceneMgr::sCurSceneName, "GameFindSameScene");
  EXPECT_EQ(DB::User->Physical(), energy - 1);
  driver.Shot("/tmp/park_findsame.png");

  ASSERT_TRUE(TapPair());
  Wait(1.5);
  ASSERT_TRUE(TapPair());
  Wait(1.5);
  Tap("Top/Close");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::Contains("QuitGameDialog"));
  Tap("Yes");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::Contains("ParkGameRewardDialog"));
  EXPECT_EQ(Global::pProp->money(), gold + 4) << "paid when the result shows";
  driver.Shot("/tmp/park_result.png");
  Back();
  Wait(0.5);
  EXPECT_FALSE(SceneMgr::objCurScene->At("Top/Close").Require<MButton>().interactable())
      << "the game has ended";
  EXPECT_THAT(Dialogs(), testing::Not(testing::Contains("QuitGameDialog")));

  Tap("Claim");
  Wait(5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
  EXPECT_EQ(Global::pProp->money(), gold + 4);
  driver.Shot("/tmp/park_back.png");
}

TEST_F(ParkPlay, StayingResumesTheClockWhereItStood) {
  OpenPark();
  Tap("FindSame/Start");
  Wait(1.5);
  const std::string before = TextAt("Timer/Value");
  Tap("Top/Close");
  Wait(3);
  EXPECT_EQ(TextAt("Timer/Value"), before) << "paused under the dialog";
  Tap("No");
  Wait(2.2);
  EXPECT_NE(TextAt("Timer/Value"), before);
  ASSERT_TRUE(TapPair()) << "the board takes taps again";
}

}  // namespace

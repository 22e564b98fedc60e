// The park end to end: a tile pays one energy, the game is played and quit, and the result pays
// its score once.

#include <map>

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "economy/subscription/subscription_mgr.h"
#include "engine/motion/tween.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/find_same/find_same_slot_control.h"
#include "support/game_test.h"

namespace {

// Plays through the park's own screens. Tiles reads the board afresh on each call, so TapPair
// works on what the earlier pairs have left.
class ParkPlay : public GameTest {
 protected:
  void OpenPark() {
    LaunchToMenu();
    SceneMgr::LoadScene("AmusementParkScene");
    Wait(1);
    ASSERT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
  }

  // Counts the park's refill countdown too, so a caller has to subtract it where it may have
  // started since the baseline.
  int Tweens() { return driver.Execute("stats")["tweens"].AsInt(); }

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
      // A kind with one tile left has no partner and is passed over.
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
  // Taken before any game starts, as the baseline for what may remain after one.
  const int tweens = Tweens();
  const int energy = DB::User->Physical();
  const int gold = Global::pProp->money();
  Tap("FindSame/Start");
  Wait(1.5);
  ASSERT_EQ(SceneMgr::sCurSceneName, "GameFindSameScene");
  EXPECT_EQ(DB::User->Physical(), energy - 1);

  ASSERT_TRUE(TapPair());
  // Gives the first pair time to leave the board; Tiles could otherwise still offer it to the
  // second call.
  Wait(1.5);
  ASSERT_TRUE(TapPair());
  Wait(1.5);
  Tap("Top/Close");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::Contains("QuitGameDialog"));
  Tap("Yes");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::Contains("ParkGameRewardDialog"));
  // Two pairs at 2 points each make the 4.
  EXPECT_EQ(Global::pProp->money(), gold + 4) << "paid when the result shows";
  // A back key on the result must not bring up the quit dialog again, as a second quit could end
  // and pay the same game twice.
  Back();
  Wait(0.5);
  EXPECT_FALSE(SceneMgr::objCurScene->At("Top/Close").Require<MButton>().interactable())
      << "the game has ended";
  EXPECT_THAT(Dialogs(), testing::Not(testing::Contains("QuitGameDialog")));

  Tap("Claim");
  // Leaves the game's scene and its tweens time to go before they are counted.
  Wait(5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
  EXPECT_EQ(Global::pProp->money(), gold + 4);
  EXPECT_EQ(Tweens() - static_cast<int>(Tween::WithId("ResurgenceTimer").size()), tweens)
      << "the game's tweens went with it; only the energy's refill countdown is new";

  // A second game in the same run, played to the clock's end.
  Tap("FindSame/Start");
  Wait(1.5);
  ASSERT_EQ(SceneMgr::sCurSceneName, "GameFindSameScene");
  ASSERT_TRUE(TapPair());
  // Outlasts the game's clock, so the result opens without a quit and pays 2 for the one pair
  // taken.
  Wait(125);
  EXPECT_THAT(Dialogs(), testing::Contains("ParkGameRewardDialog"));
  EXPECT_EQ(Global::pProp->money(), gold + 4 + 2);
  Tap("Claim");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
  EXPECT_EQ(DB::User->Physical(), energy - 2);
}

TEST_F(ParkPlay, TheFindPairsWellHugsItsGridWhateverItsSize) {
  OpenPark();
  Tap("FindSame/Start");
  Wait(1.5);
  ASSERT_EQ(SceneMgr::sCurSceneName, "GameFindSameScene");
  // Starts from a real tile, as an empty Rect would pull the origin into the union; the loop then
  // widens it tile by tile. front() needs the board to have at least one.
  Rect grid =
      SceneMgr::objCurScene->GetInChildren<GameFindSame::SlotItem>().front()->node().WorldBounds();
  for (auto* tile : SceneMgr::objCurScene->GetInChildren<GameFindSame::SlotItem>()) {
    const Rect cell = tile->node().WorldBounds();
    grid.min = {std::min(grid.min.x, cell.min.x), std::min(grid.min.y, cell.min.y)};
    grid.max = {std::max(grid.max.x, cell.max.x), std::max(grid.max.y, cell.max.y)};
  }
  const Rect well = SceneMgr::objCurScene->At("Board/Well").WorldBounds();
  // Each margin is measured inward from the well, so a negative one means that a tile sticks out
  // on that side.
  for (const float margin : {grid.min.x - well.min.x, grid.min.y - well.min.y,
                             well.max.x - grid.max.x, well.max.y - grid.max.y}) {
    EXPECT_GE(margin, 0);
    EXPECT_LE(margin, 20);
  }
}

TEST_F(ParkPlay, ThePeriodsAwayAreCreditedOnArrivalAndAnEmptyGaugeTurnsThePlayerAway) {
  LaunchToMenu();
  const int period = cf_const::needPhysicalTime;
  // Both values are set after the launch and before the park loads, as arrival credits the time
  // away. Two periods and 300 seconds turn 2 into 4 and leave 300 seconds of the next period
  // already gone.
  DB::User->SetPhysical(2);
  DB::User->SetPhysicalTime(DateTime::Now().AddSeconds(-(2 * period + 300)).ToString());
  SceneMgr::LoadScene("AmusementParkScene");
  Wait(1);
  EXPECT_EQ(DB::User->Physical(), 4);
  EXPECT_EQ(TextAt("Energy/Bar/Value"), "4/5");
  const std::string left = TextAt("Energy/Time/Value");
  ASSERT_EQ(left.size(), 5u) << left;
  // The text is minutes, a colon and seconds: 24:59 gives 24 * 60 + 59 = 1499.
  const int seconds = std::stoi(left.substr(0, 2)) * 60 + std::stoi(left.substr(3));
  EXPECT_LE(seconds, period - 300) << "the part of the period gone still counts";
  // The clock runs on between setting the time and reading the label, so up to three seconds less
  // are accepted.
  EXPECT_GE(seconds, period - 303);

  // Emptied only now, with the park already open, so it is the tap that meets the empty gauge.
  DB::User->SetPhysical(0);
  Tap("Klotski/Start");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::Contains("TipDialog")) << "no energy, no game";
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
}

TEST_F(ParkPlay, ASubscriberPlaysWithoutEnergyAndSeesNoGauge) {
  LaunchToMenu();
  // The subscription has to be in place before the park loads, since the gauge is filled and
  // hidden on arrival.
  Global::pSubscription->SetSubscribedId("sub_week");
  Global::pSubscription->SetReward("2|1");
  // One energy and a period that has just begun leave no refill due, so the 5 below can only come
  // from the subscription.
  DB::User->SetPhysical(1);
  DB::User->SetPhysicalTime(DateTime::Now().ToString());
  SceneMgr::LoadScene("AmusementParkScene");
  Wait(1);
  EXPECT_EQ(DB::User->Physical(), 5) << "the gauge is filled";
  EXPECT_EQ(DB::User->PhysicalTime(), "");
  EXPECT_FALSE(SceneMgr::objCurScene->At("Top/Energy").IsLive());
  EXPECT_FALSE(SceneMgr::objCurScene->At("Tiles/Vesk/Start").IsLive());
  // With Start hidden, the tile is entered through its Vip button.
  Tap("Vesk/Vip");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "GameVeskScene");
  EXPECT_EQ(DB::User->Physical(), 5) << "nothing spent";
}

TEST_F(ParkPlay, StayingResumesTheClockWhereItStood) {
  OpenPark();
  Tap("FindSame/Start");
  Wait(1.5);
  // Read before the dialog opens; three seconds beneath it must leave the text unchanged.
  const std::string before = TextAt("Timer/Value");
  Tap("Top/Close");
  Wait(3);
  EXPECT_EQ(TextAt("Timer/Value"), before) << "paused under the dialog";
  Tap("No");
  // Long enough for the dialog to close and the shown time to move on, so an unchanged text means
  // that the clock did not resume.
  Wait(2.2);
  EXPECT_NE(TextAt("Timer/Value"), before);
  ASSERT_TRUE(TapPair()) << "the board takes taps again";
}

}  // namespace

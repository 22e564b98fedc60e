// The number game from its entry dialog: a free first play, a full clear that raises the
// difficulty, and a paid second play.

#include "data/db.h"
#include "data/models/small_models.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/image.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/match_tile/match_tile_slot_control.h"
#include "minigames/park/park_game_entry_dialog.h"
#include "support/game_test.h"

namespace {

using GameMatchTile::SlotItem;
using GameMatchTile::SlotType;

class TicketGame : public GameTest {
 protected:
  // The flag picks both the offer that the dialog shows and the button that is tapped. The ASSERT
  // ends only this helper, so a failed entry is recorded while the calling test runs on.
  void Enter(bool free) {
    SceneMgr::AddNode<ParkGameEntryDialog>("Prefab/ParkGameEntryDialog")
        .Show(AmusementParkType::MatchTile, free);
    Wait(0.5);
    Tap(free ? "Free" : "Gold");
    Wait(1.5);
    ASSERT_EQ(SceneMgr::sCurSceneName, "GameMatchTileScene");
  }

  /// Taps a number and its sum; false when none is left.
  bool TapPair() {
    // Gathered afresh on every call, because a tile cleared by an earlier pair reports itself
    // empty and must not be tapped again.
    std::vector<SlotItem*> live;
    for (auto* tile : SceneMgr::objCurScene->GetInChildren<SlotItem>())
      if (!tile->IsEmty()) live.push_back(tile);
    for (SlotItem* a : live) {
      for (SlotItem* b : live) {
        // Only a value tile may be a and only an expression tile b, so a tile never pairs with
        // itself and two equal numbers do not count as a pair.
        if (a->nValue != b->nValue || a->kType != SlotType::Value ||
            b->kType != SlotType::Expressions)
          continue;
        a->node().Require<MButton>().ClickSelf();
        b->node().Require<MButton>().ClickSelf();
        return true;
      }
    }
    return false;
  }
};

TEST_F(TicketGame, EachGamesEntryNamesItAndSaysHowItIsPlayed) {
  LaunchToMenu();
  using enum AmusementParkType;
  for (const AmusementParkType type : {Vesk, FindSame, WoodBlock, Klotski, MatchTile, MagicCube}) {
    auto& dialog = SceneMgr::AddNode<ParkGameEntryDialog>("Prefab/ParkGameEntryDialog");
    dialog.Show(type, true);
    Wait(0.5);
    EXPECT_NE(TextAt("Ribbon/Title"), "") << EnumName(type);
    EXPECT_GT(TextAt("Hint").size(), 20u) << EnumName(type);
    // Each dialog is taken down before the next is shown, so the loop does not stack six of them
    // with the same label paths.
    dialog.node().Destroy();
    Wait(0.1);
  }
}

TEST_F(TicketGame, AFreePlayClearedRaisesTheCeilingAndTheNextPlayCostsATicketAndGold) {
  LaunchToMenu();
  // The count before either play. The free one must leave it as it is, the paid one must lower it
  // by one.
  const int tickets = DB::AmuPark->GetTickets("MatchTile");
  Enter(true);
  EXPECT_FALSE(DB::AmuPark->MatchTileFreeOne());
  EXPECT_EQ(DB::AmuPark->GetTickets("MatchTile"), tickets) << "a free play spends no ticket";
  Wait(0.5);
  int pairs = 0;
  // Runs until no number has its sum left, which is a full clear. The pause lets the board take a
  // pair in before the tiles are searched again.
  while (TapPair()) {
    Wait(0.4);
    ++pairs;
  }
  Wait(1.5);
  EXPECT_GE(pairs, 15);
  EXPECT_EQ(DB::AmuPark->FindSumDifficulty(), 40);
  EXPECT_THAT(Dialogs(), testing::Contains("ParkGameRewardDialog"));
  Tap("Claim");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");

  // Makes sure the price of 100 can be paid. The balance is read after the gift, so the later
  // difference is the price alone.
  Global::pProp->Modify(PropID::Money, 1000, false, "");
  const int gold = Global::pProp->money();
  Enter(false);
  EXPECT_EQ(DB::AmuPark->GetTickets("MatchTile"), tickets - 1);
  EXPECT_EQ(Global::pProp->money(), gold - 100);
  // A confirmed quit ends in the same reward dialog as a clear, so the unchanged 40 is what tells
  // the two apart here.
  Tap("Top/Close");
  Wait(0.5);
  Tap("Yes");
  Wait(1);
  EXPECT_THAT(Dialogs(), testing::Contains("ParkGameRewardDialog"));
  EXPECT_EQ(DB::AmuPark->FindSumDifficulty(), 40) << "a quit changes nothing";
}

}  // namespace

TEST_F(TicketGame, TheEntryShowsThePictureOfItsOwnGame) {
  LaunchToMenu();
  SceneMgr::AddNode<ParkGameEntryDialog>("Prefab/ParkGameEntryDialog")
      .Show(AmusementParkType::MagicCube, true);
  Wait(0.5);
  EXPECT_EQ(Find<Image>("Picture")->sprite.name(), "Minigames/game_magiccube");
}

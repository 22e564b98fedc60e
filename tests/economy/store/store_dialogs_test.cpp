/*
 * Opens the store's dialogs as if over a running board and checks which dialog is left and whether
 * the board is paused. Each dialog sends PauseGame as it opens or closes, and the fixture keeps
 * only the latest value. The order of those events therefore matters: a closing dialog must not
 * release the board while another still covers it.
 */
#include "data/wallet/prop_mng.h"
#include "economy/free_gold/free_gold_dialog.h"
#include "economy/store/buy_prop_dialog.h"
#include "economy/store/remove_ads.h"
#include "economy/store/store_dialog.h"
#include "economy/store/stores_mgr.h"
#include "economy/turntable/turntable_mgr.h"
#include "flow/road_test.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

using testing::ElementsAre;

namespace {

/// Over a board: the dialogs pause it, and the last word must be theirs.
class StoreOverBoard : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    cf_const::lvBuyProp = 0;
    Global::pStores->InitPurchases();
    Step();
    // Only the scene's name is set, without loading a board, so the dialogs take themselves to be
    // over a game.
    SceneMgr::sCurSceneName = "GameScene";
    DispatcherMgr::OnG("PauseGame", [this](bool value) { paused = value; });
  }

  // Taps the product, waits for the payment sheet, pays, and leaves time for the reward to appear.
  // The reward is not claimed here.
  void Pay(const std::string& button) {
    Tap(button);
    Wait(0.3);
    Tap("Pay");
    Wait(1);
  }

  bool paused = false;
};

}  // namespace

TEST_F(StoreOverBoard, APackBoughtFromThePropDialogKeepsTheBoardPausedUnderItsReward) {
  SceneMgr::AddNode<BuyPropDialog>("Prefab/BuyPropDialog").Show(PropID::Hint, "Stores");
  Wait(0.5);
  const int hints = Global::pProp->hint();
  Pay("Pack1/Buy");
  EXPECT_THAT(Dialogs(), ElementsAre("SiginRewardDialog"));
  // The prop dialog has closed and the reward has opened by now. Were the closing event the last,
  // paused would be false.
  EXPECT_TRUE(paused) << "the clock stands still under the reward";
  Tap("Receive");
  Wait(0.5);
  EXPECT_FALSE(paused);
  EXPECT_EQ(Global::pProp->hint(), hints + 5);
}

TEST_F(StoreOverBoard, TheStorePausesAgainWhenAPurchasesRewardHasClosed) {
  SceneMgr::AddNode<StoreDialog>("Prefab/StoreDialog").Show("Icon");
  Wait(0.5);
  Pay("Item2/Buy");
  EXPECT_TRUE(paused);
  Tap("Receive");
  Wait(0.5);
  // The reward's closing releases the pause, so the store beneath must send its own pause again.
  EXPECT_TRUE(paused) << "the store is still open";
  Tap("Close");
  Wait(0.5);
  EXPECT_FALSE(paused);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(StoreOverBoard, GoldTooShortHandsOverToTheOutOfGoldOffer) {
  DB::Backpack->SetProp("Money", 10);
  auto& dialog = SceneMgr::AddNode<BuyPropDialog>("Prefab/BuyPropDialog");
  bool offered = false;
  // The callback stands in for the offer, so only the handover is checked and no further dialog
  // opens to pause the board.
  dialog.func_callback_buy = [&] { offered = true; };
  dialog.Show(PropID::Hint, "Stores");
  Wait(0.5);
  Tap("Gold");
  Wait(0.5);
  EXPECT_TRUE(offered);
  EXPECT_EQ(Global::pProp->money(), 10);
  EXPECT_FALSE(paused);
}

TEST_F(StoreOverBoard, TheRemoveAdsOfferClosesOnceBoughtAndTheBubbleListsAProduct) {
  SceneMgr::AddNode<DialogShow>("Prefab/RemoveAdsDialog");
  Wait(0.5);
  EXPECT_EQ(TextAt("Buy/Label"), "$2.99");
  Pay("Buy");
  Tap("Receive");
  Wait(0.6);
  EXPECT_TRUE(DB::User->BExeAd());
  EXPECT_TRUE(Dialogs().empty());

  Node& parent = Build(R"({"anchor": "fill"})");
  // Two products are passed, and the check below finds the second one, with its count of 3, in the
  // bubble's item.
  ProductDisplayMono::Create({{0, 100}, {2, 3}}, parent, {0, 0});
  Wait(0.2);
  EXPECT_EQ(TextAt("Content/Item/Value"), "x 3");
  Tap("Shade");
  EXPECT_ANY_THROW(Tap("Close")) << "hidden";
}

TEST_F(StoreOverBoard, TheBestFreeOfferOfTheMomentIsTheWheelThenFreeGold) {
  // One free spin makes the wheel the first choice. Use spends it below, so the second call falls
  // through to free gold.
  cf_const::turntableFreeNum = 1;
  Global::GotGoldAutoDialog();
  Wait(0.5);
  EXPECT_THAT(Dialogs(), ElementsAre("TurntableDialog"));
  EXPECT_TRUE(paused);
  Tap("Close");
  Wait(0.5);
  EXPECT_FALSE(paused);
  Global::pTurntable->Use();
  Global::GotGoldAutoDialog();
  Wait(0.5);
  EXPECT_THAT(Dialogs(), ElementsAre("FreeGoldDialog"));
}

TEST_F(StoreOverBoard, FreeGoldCountsItsGoldTheWayEveryOfferCountsItsProps) {
  SceneMgr::AddNode<FreeGoldDialog>("Prefab/FreeGoldDialog").Show({});
  Wait(0.5);
  EXPECT_THAT(TextAt("Gold/Value"), testing::MatchesRegex("x[0-9]+"));
}

/*
 * Checks the star chest from its manager to its widget. The manager keeps the current chest's id
 * in the user model and gives out a fixed run of chests before choosing at random among the rest.
 * Opening a full chest grants its reward, resets the stars and moves on to the next chest. The
 * widget reads the manager when Init runs, so tests set the stars first.
 */
#include "economy/star_chest/star_chest_mgr.h"

#include "data/models/all.h"
#include "data/wallet/prop_mng.h"
#include "economy/star_chest/star_chest.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "flow/road_test.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"

using StarChests = RoadTest;

TEST_F(StarChests, HandsTheFirstChestsOutInOrderThenAtRandom) {
  ASSERT_EQ(DataCfg::cfbt_StarChests.size(), 8u);
  cf_const::fixedStarChest = 3;
  StarChestMgr& chest = *Global::pStarChest;
  std::vector<int> ids{chest.Get().id};
  // Receive returns the chest that follows, so with Get's 1 in front the list starts 1, 2, 3.
  for (int i = 0; i < 40; ++i) ids.push_back(chest.Receive().id);
  EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 3), testing::ElementsAre(1, 2, 3));
  for (size_t i = 3; i < ids.size(); ++i) {
    // With three fixed chests out of eight, random picks must come from ids 4 to 8.
    EXPECT_GE(ids[i], 4);
    EXPECT_LE(ids[i], 8);
  }
  EXPECT_EQ(DB::User->Scid(), ids.back());
}

TEST_F(StarChests, OpensOnceFullAndDropsTheStarsBeyond) {
  cf_const::fixedStarChest = 3;
  StarChestMgr& chest = *Global::pStarChest;
  const int gold = Global::pProp->money();
  // Two stars over the need: the count must drop to 0, not carry 2 into the next chest.
  chest.SetStar(chest.Get().cNum + 2);
  EXPECT_TRUE(chest.IsCanReceive());
  chest.OpenRewardDialog(nullptr, {});
  EXPECT_EQ(chest.Star(), 0);
  EXPECT_EQ(chest.Get().id, 2);
  EXPECT_EQ(Global::pProp->money(), gold + 100) << "the first chest's gold";
  Wait(3);
  Tap("Receive");
  Wait(0.4);
}

TEST_F(StarChests, ThatAnUpdatedTableDroppedIsChosenAnew) {
  cf_const::fixedStarChest = 3;
  // The table has no row 99. Get itself must choose a replacement and store it, as the last line
  // checks.
  DB::User->SetScid(99);
  const int id = Global::pStarChest->Get().id;
  EXPECT_GE(id, 4);
  EXPECT_EQ(DB::User->Scid(), id);
}

TEST_F(StarChests, TheWidgetShowsTheCountAndOpensOnlyAFullChest) {
  cf_const::fixedStarChest = 3;
  StarChestMgr& chests = *Global::pStarChest;
  StarChest& widget = Build(R"({"size": [200, 200],
    "StarChest": {"receiveBtn": "Open", "valueTex": "Value", "bar": "Bar", "tip": "Tip"},
    "children": {"Open": {"size": 100, "Image": {}, "MButton": {"onClick": "ReceiveReward"}},
                 "Value": {"Text": {}}, "Bar": {"Image": {}}, "Tip": {}}})")
                          .Require<StarChest>();
  const int need = chests.Get().cNum;
  // One star short is the nearest case that must still keep the button and the tip off.
  chests.SetStar(need - 1);
  widget.Init();
  EXPECT_EQ(widget.valueTex->text, fmt::format("{}/{}", need - 1, need));
  EXPECT_FALSE(widget.receiveBtn->interactable());
  EXPECT_FALSE(widget.tip->active());

  chests.SetStar(need);
  widget.Init();
  EXPECT_TRUE(widget.tip->active());
  EXPECT_FLOAT_EQ(widget.bar->fillAmount, 1);
  const int gold = Global::pProp->money();
  Tap("Open");
  EXPECT_EQ(Global::pProp->money(), gold + 100) << "the first chest's gold";
  // No Init call comes between the tap and this check, so the widget must refresh itself.
  EXPECT_EQ(widget.valueTex->text, fmt::format("0/{}", chests.Get().cNum)) << "the next chest";
  EXPECT_FALSE(widget.receiveBtn->interactable());
  Wait(3);
  Tap("Receive");
  Wait(0.4);
}

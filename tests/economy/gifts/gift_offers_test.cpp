/*
 * Tests gift offers from the rules that read their table fields up to the buttons and pop-ups that
 * show them. GiftDataMgr chooses an offer for a trigger, keeps placed offers in the slots of
 * DB::GiftStalls and opens GiftPop. On the main screen this takes two calls in order:
 * GetTriggerMain places an offer, then TryPopGift shows it. In a level one call does both, or runs
 * the caller's action at once if there is nothing to show.
 */
#include "data/models/gift_stalls.h"
#include "economy/gifts/gift_buttons_box.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/gifts/gift_pop.h"
#include "economy/gifts/gift_rules.h"
#include "economy/store/stores_mgr.h"
#include "engine/draw/text.h"
#include "flow/road_test.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"

using testing::ElementsAre;

namespace {

class GiftOffers : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    // A fixed date and level keep the choice of offers from depending on the day the tests run.
    Clock::Set(DateTime(2027, 1, 4, 10));
    DB::User->SetMaxlv(12);
    gift_const::Init();
    Global::pStores->InitPurchases();
    Step();
    // Records each pause event in order, so a test can check that a pause is followed by its
    // release.
    DispatcherMgr::OnG("PauseGame", [this](bool paused) { pauses.push_back(paused); });
  }

  GiftDataMgr& gifts() { return GiftDataMgr::ins(); }
  std::vector<bool> pauses;
};

}  // namespace

TEST_F(GiftOffers, ReadTheirRulesAsTheTablesWriteThem) {
  // The sign is kept and the number multiplied: 4.99 x 2 = 9.98. Cents that do not read count as
  // 0, so "$4.x9" becomes "$4.00".
  EXPECT_EQ(GiftRules::MoneyStrSale("$4.99", 2), "$9.98");
  EXPECT_EQ(GiftRules::MoneyStrSale("$4.x9", 1), "$4.00");
  EXPECT_EQ(GiftRules::MoneyStrSale("free", 2), "0") << "no digit: nothing before it";
  // 3909 is 1 x 3600 + 5 x 60 + 9. Hours do not roll over into days, so 26 hours stay 26.
  EXPECT_EQ(GiftRules::CountdownText(3909), "01:05:09");
  EXPECT_EQ(GiftRules::CountdownText(26 * 3600), "26:00:00");
  // The order begins after the given index and ends with it: for three entries and index 0 that is
  // 1, 2, 0.
  EXPECT_THAT(GiftRules::Rotation(3, 0), ElementsAre(1, 2, 0));
  EXPECT_THAT(GiftRules::Rotation(3, 2), ElementsAre(0, 1, 2));
  cfbt_Gift gift;
  // Both conditions must hold. The first call fails on 19 against 20 and the second on 2 against
  // 3, while the third differs from the passing one just in the amount paid.
  gift.popConditions = "1,20|5,3";
  EXPECT_FALSE(GiftRules::PassConditions(gift, 19, 5, 0));
  EXPECT_FALSE(GiftRules::PassConditions(gift, 20, 2, 0));
  EXPECT_FALSE(GiftRules::PassConditions(gift, 20, 3, 0.99f)) << "only while the player never paid";
  EXPECT_TRUE(GiftRules::PassConditions(gift, 20, 3, 0));
  // A condition whose value does not read must reject the offer, not be skipped.
  gift.popConditions = "1,x";
  EXPECT_FALSE(GiftRules::PassConditions(gift, 20, 3, 0));
  gift.showWeek = "0|6";
  // The date tested first lies inside this time window, so its refusal comes from the weekday
  // alone. With -1 as the week no weekday is excluded, and the same Friday passes.
  gift.showTime = "2027/1/1 0:00:00-2027/1/2 0:00:00";
  EXPECT_FALSE(GiftRules::InWindows(gift, DateTime(2027, 1, 1, 1))) << "a Friday is no weekend";
  gift.showWeek = "-1";
  EXPECT_TRUE(GiftRules::InWindows(gift, DateTime(2027, 1, 1, 23)));
  EXPECT_FALSE(GiftRules::InWindows(gift, DateTime(2027, 1, 2))) << "the end is not in it";
}

TEST_F(GiftOffers, PlaceACheapOfferOnTheMainScreenAndPopItOnce) {
  gifts().ResetShowPopStatus(true);
  gifts().GetTriggerMain();
  ASSERT_EQ(gifts().buttonShowGifts.size(), 1u) << "the expensive search waits for the pop-up";
  EXPECT_EQ(DB::GiftStalls->GetShowGiftButtonDataByIndex(0), gifts().buttonShowGifts[0]->id);
  EXPECT_TRUE(gifts().TryPopGift());
  Wait(0.5);
  EXPECT_THAT(Dialogs(), ElementsAre("GiftPop"));
  EXPECT_FALSE(gifts().TryPopGift());
}

TEST_F(GiftOffers, FreeASlotWhoseOfferTheTableNoLongerHas) {
  DB::GiftStalls->SetShowGiftButtonDataByIndex(0, 99);
  gifts().ResetShowPopStatus(false);
  gifts().GetTriggerMain();
  EXPECT_EQ(DB::GiftStalls->GetShowGiftButtonDataByIndex(0), 0);
}

TEST_F(GiftOffers, InALevelPauseUntilThePopUpClosesOrRunOnAtOnceWithoutOne) {
  int done = 0;
  // The result tells whether a pop-up opened. If true, the action waits for the close and the game
  // is paused meanwhile; if false, the action has already run and no pause was sent.
  EXPECT_TRUE(gifts().TryPopGiftImmediately(
      GiftTriggerType::Gold, [&] { ++done; }, true));
  Wait(0.5);
  EXPECT_EQ(done, 0);
  Tap("Close");
  Wait(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_THAT(pauses, ElementsAre(true, false));
  // An offer of several products has no view: nothing may wait on it.
  for (cfbt_Gift& gift : DataCfg::cfbt_Gifts) gift.storeIndex = {22, 23};
  pauses.clear();
  EXPECT_FALSE(gifts().TryPopGiftImmediately(
      GiftTriggerType::HintProp, [&] { ++done; }, true));
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(pauses.empty());
}

TEST_F(GiftOffers, ACountdownWithAFractionOfASecondLeftEndsOnceAtItsEnd) {
  Node& holder = Build(R"({"Text": {}})");
  const Ref<Text> text = holder.Require<Text>();
  int ended = 0;
  GiftButtonsBox::CDTimer(text, DateTime::Now().AddSeconds(0.3), [&] { ++ended; });
  EXPECT_EQ(text->text, "");
  // The timer has 0.3 seconds to run, so the checks at 0.1 and 0.5 seconds fall on either side of
  // its end.
  Wait(0.1);
  EXPECT_EQ(ended, 0) << "not before the exact end";
  Wait(0.4);
  EXPECT_EQ(ended, 1);
  GiftButtonsBox::CDTimer(text, DateTime::Now().AddSeconds(-1), [&] { ++ended; });
  EXPECT_EQ(ended, 2) << "an end that has passed runs at once";
  EXPECT_FALSE(holder.active());
}

TEST_F(GiftOffers, ChooseAnInLevelOfferWithoutShowingItAndFreeTheSlotsOfAnOffer) {
  const cfbt_Gift* gift = nullptr;
  const cfbt_Stores* row = nullptr;
  ASSERT_TRUE(gifts().GetGiftCfg(GiftTriggerType::Gold, gift, row));
  ASSERT_TRUE(gift);
  EXPECT_EQ(row, GiftDataMgr::GetStoreCfg(*gift));
  // Choosing an offer uses up one of its pops although no dialog opens, so nPop is one below
  // popCycle.
  EXPECT_EQ(DB::GiftStalls->GetGiftDataById(gift->id)->nPop, gift->popCycle - 1);
  Wait(0.5);
  EXPECT_TRUE(Dialogs().empty());

  gifts().ResetShowPopStatus(true);
  gifts().GetTriggerMain();
  const int placed = DB::GiftStalls->GetShowGiftButtonDataByIndex(0);
  ASSERT_NE(placed, 0);
  // The slot is found by the offer's id, and both the gift id and the button type kept for that
  // slot must go back to 0.
  gifts().ResetShowGiftButtonData(placed);
  EXPECT_EQ(DB::GiftStalls->GetShowGiftButtonDataByIndex(0), 0);
  EXPECT_EQ(DB::GiftStalls->GetShowButtonTypeDataByIndex(0), 0);

  int closed = 0;
  ASSERT_TRUE(gifts().TryPopGift());
  // GiftPop::ins refers to the open pop-up, so the close action can be attached only after
  // TryPopGift has succeeded.
  GiftPop::ins->func_close = [&] { ++closed; };
  GiftPop::ins->forceClose();
  Wait(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(GiftOffers, PutTheirButtonBoxUnderARootOnlyWhereNoneShows) {
  // Create returns the existing box if there is one, so none may exist beforehand or it would not
  // hang under this root. The last call shows this: it passes a new root and gets the first box
  // back.
  ASSERT_FALSE(GiftButtonsBox::ins);
  Node& root = Build(R"({})");
  GiftButtonsBox& box = GiftButtonsBox::Create(root);
  EXPECT_EQ(box.node().parent(), &root);
  EXPECT_EQ(GiftButtonsBox::ins.get(), &box);
  EXPECT_EQ(&GiftButtonsBox::Create(Build(R"({})")), &box);
}

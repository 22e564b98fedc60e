/*
 * Checks what a lost level leads to: the revive dialog counts down, gold or an advert brings the
 * board back, and a count that runs out passes through the fail banner to the lost dialog. The
 * tests move time with Wait and read the outcome from the fixture's `revived` and `resets`, the
 * wallet and the open dialogs. They let a second pass after Lose, because a tap while the dialog
 * opens throws.
 */
#include "data/models/all.h"
#include "data/wallet/prop_mng.h"
#include "economy/gifts/gift_data_mgr.h"
#include "economy/store/stores_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "flow/results/results_test.h"
#include "flow/results/revive_dialogs.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

using GameResult::LostType;
using testing::ElementsAre;
using testing::IsEmpty;
using Revive = ResultsTest;

namespace {

void Lose(LostType kind) {
  SceneMgr::AddNode<GameResult::ResurgenceDialog>("Prefab/ResurgenceDialog").Show(kind);
}

}  // namespace

TEST_F(Revive, ForGoldActsOnlyWhileTheCountdownRunsAndOnlyOnce) {
  cf_const::resurgenceNeedGold = 50;
  const int gold = Global::pProp->money();
  Lose(LostType::BoomBlasts);
  Step();
  EXPECT_ANY_THROW(Tap("Gold")) << "not while it opens";
  Wait(1);
  EXPECT_EQ(TextAt("Clock/Value"), "5");
  Tap("Gold");
  EXPECT_ANY_THROW(Tap("Gold"));
  Wait(0.5);
  EXPECT_EQ(Global::pProp->money(), gold - 50);
  EXPECT_THAT(revived, ElementsAre(LostType::BoomBlasts));
  // Eight seconds outlast the count of five, so a countdown still running would have led to the
  // next dialog by now.
  Wait(8);
  EXPECT_THAT(Dialogs(), IsEmpty()) << "no lost dialog after a revive";
}

TEST_F(Revive, WithoutGoldWaitsWhileThePlayerReadsWhy) {
  cf_const::resurgenceNeedGold = 1'000'000;
  Lose(LostType::TimeOut);
  Wait(1);
  Tap("Gold");
  // Longer than the count, so the revive dialog is still there only because the tip holds the
  // countdown.
  Wait(8);
  EXPECT_THAT(Dialogs(), ElementsAre("ResurgenceDialog", "TipDialog"));
  Tap("Yes");
  Wait(7);
  EXPECT_THAT(Dialogs(), ElementsAre("SettlementFailDialog"));
}

TEST_F(Revive, WithoutGoldOfferGoldAndWaitForTheOffer) {
  // The date, the level and the loaded purchases make an offer available; without them the same
  // tap gives the plain TipDialog of the test before.
  Clock::Set(DateTime(2027, 1, 4, 10));
  Storage::SetMaxLevel(12);
  gift_const::Init();
  Global::pStores->InitPurchases();
  cf_const::resurgenceNeedGold = 1'000'000;
  Lose(LostType::TimeOut);
  Wait(1);
  Tap("Gold");
  Wait(8);
  ASSERT_EQ(Dialogs().size(), 2u);
  EXPECT_NE(Dialogs().back(), "TipDialog") << "an offer of gold, not the plain word";
  Tap("Close");
  Wait(7);
  EXPECT_THAT(Dialogs(), ElementsAre("SettlementFailDialog")) << "the countdown went on";
}

TEST_F(Revive, RunOutIntoTheBannerAndTheLostDialogThatRetries) {
  Global::pTask->Init();
  // Thirty blocks are pending before the loss, so that the empty map below proves they were
  // dropped.
  Global::pTask->ModifyTaskTemValue(ExternalTask::TaskType::Block, 30, false);
  Lose(LostType::TimeOut);
  Wait(7);
  EXPECT_THAT(Dialogs(), ElementsAre("SettlementFailDialog"));
  Wait(2.5);
  EXPECT_THAT(Dialogs(), ElementsAre("LostDialog"));
  EXPECT_TRUE(Global::pTask->temValue.empty()) << "a lost level's progress is dropped";
  EXPECT_EQ(DB::AchUser->LoseNum(), 1);
  Back();
  Step();
  EXPECT_THAT(Dialogs(), ElementsAre("LostDialog"));
  const int gold = Global::pProp->money();
  Tap("FreeGold");
  // Polls for up to ten seconds, 100 steps of 0.1, as the advert ends in its own time.
  for (int i = 0; i < 100 && Dialogs().back() != "SiginRewardDialog"; ++i) Wait(0.1);
  EXPECT_THAT(Dialogs(), ElementsAre("LostDialog", "SiginRewardDialog"));
  Wait(0.5);
  Tap("Receive");
  Wait(0.5);
  EXPECT_GT(Global::pProp->money(), gold) << "gold for an advert on the way to a retry";
  Tap("Again");
  EXPECT_ANY_THROW(Tap("Again"));
  Wait(0.5);
  EXPECT_EQ(resets, 1);
  EXPECT_THAT(revived, IsEmpty());
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(Revive, ByAdvertAreCountedAgainstTheDayAndVanishWhenUsedUp) {
  // One revive by advert a day: the button shows 1, the advert is counted, and the second loss
  // finds 1 - 1 = 0 left.
  cf_const::failAdResurgenceNum = 1;
  Lose(LostType::TimeOut);
  Wait(1);
  EXPECT_EQ(TextAt("Adv/Num/Value"), "1");
  Tap("Adv");
  for (int i = 0; i < 100 && revived.empty(); ++i) Wait(0.1);
  EXPECT_THAT(revived, ElementsAre(LostType::TimeOut));
  EXPECT_EQ(DB::Other->ReviveAdNum(), 1);
  Wait(1);
  Lose(LostType::TimeOut);
  Wait(1);
  EXPECT_EQ(TextAt("Adv/Num/Value"), "") << "none left today";
}

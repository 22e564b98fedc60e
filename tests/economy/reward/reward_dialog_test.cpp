/*
 * Follows rewards from a text such as "0|100" through the wallet to the dialog and its claim. Each
 * reward is an id and a count joined by a bar, with commas between rewards. The wallet is credited
 * when the dialog is created, while the UpdateMoney event waits for the claim, so the tests read
 * balance and event separately. The reward type, the advert placement and the subscription change
 * what is granted or how the dialog behaves.
 */
#include "data/wallet/prop_mng.h"
#include "economy/reward/reward_type.h"
#include "economy/reward/sigin_reward_dialog.h"
#include "economy/subscription/subscription_mgr.h"
#include "flow/road_test.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "services/adverts/placements.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Rewards = RoadTest;

namespace {

// No advert placement is passed, so the dialogs opened here are claimed through the Receive button
// alone.
void Grant(const std::string& rew, Action<> after, RewardType type = RewardType::None) {
  Global::CreateRewardDialog(rew, "", std::move(after), REWARD_PLACE::None, type, "Test");
}

}  // namespace

TEST_F(Rewards, AreInTheWalletBeforeTheDialogAndCountUpOnTheClaim) {
  const int gold = Global::pProp->money();
  std::vector<std::pair<int, int>> shown;
  DispatcherMgr::On("UpdateMoney", [&](int from, int to) { shown.emplace_back(from, to); });
  int closed = 0;
  Grant("0|100", [&] { ++closed; });
  EXPECT_EQ(Global::pProp->money(), gold + 100);
  EXPECT_THAT(shown, IsEmpty()) << "the grant is quiet; the claim counts up";
  Wait(0.4);
  EXPECT_EQ(TextAt("Line1/A/Value"), "x 100");
  Tap("Receive");
  // The harness throws when a button cannot be tapped, which shows that the first tap has already
  // disabled it.
  EXPECT_ANY_THROW(Tap("Receive")) << "one claim";
  EXPECT_THAT(shown, ElementsAre(std::pair(gold, gold + 100)));
  // The callback waits for the dialog to finish closing, not for the tap.
  EXPECT_EQ(closed, 0);
  Wait(0.4);
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(Rewards, ThatDoNotReadGoOnWithoutADialog) {
  const int gold = Global::pProp->money();
  for (const std::string rew : {"", "0|x", "0"}) {
    int closed = 0;
    Grant(rew, [&] { ++closed; });
    // Checked without any wait: the callback must already have run inside the call, or the flow
    // behind it would stall.
    EXPECT_EQ(closed, 1) << rew;
  }
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_EQ(Global::pProp->money(), gold);
}

TEST_F(Rewards, FillTwoEvenLinesForFiveOrSix) {
  const int gold = Global::pProp->money();
  struct Case {
    std::string rew;
    int first, second;
  };
  // Five rewards split 3 and 2, six split 3 and 3, but seven fill the first line with four. The
  // last case has a count of -5 and still takes a cell.
  for (const Case& c : {Case{"0|1,1|1,2|1,3|1,6|1", 3, 2}, Case{"0|1,1|1,2|1,3|1,6|1,7|1", 3, 3},
                        Case{"0|1,1|1,2|1,3|1,6|1,7|1,0|2", 4, 3}, Case{"2|1,0|-5", 2, 0}}) {
    Grant(c.rew, {});
    Wait(0.4);
    int first = 0, second = 0;
    for (const char* cell : {"A", "B", "C", "D"}) {
      // An empty value text marks an unused cell, so each sum counts the filled cells of its line.
      first += !TextAt(std::string("Line1/") + cell + "/Value").empty();
      second += !TextAt(std::string("Line2/") + cell + "/Value").empty();
    }
    EXPECT_EQ(first, c.first) << c.rew;
    EXPECT_EQ(second, c.second) << c.rew;
    Tap("Receive");
    Wait(0.4);
  }
  // The gold of the four cases is 1, 1, 1 + 2 and 5, the last from the count of -5.
  EXPECT_EQ(Global::pProp->money(), gold + 1 + 1 + 3 + 5)
      << "a subscription extra counts as its size";
}

TEST_F(Rewards, LeaveOutAnAdFreeRowForAPlayerWhomASubscriptionKeepsFreeOfAdverts) {
  Global::pSubscription->SetSubscribedId("zellora.vip.week");
  Global::pSubscription->SetReward("0|1");
  Grant("4|1,0|50", {});
  Wait(0.4);
  EXPECT_EQ(TextAt("Line1/A/Value"), "x 50") << "the gold takes the first cell";
}

TEST_F(Rewards, OfASignInBringASubscriberOneBoardPropMore) {
  // Sums the four board props, because the test fixes the number of extras but not which prop is
  // given.
  const auto props = [] {
    const PropMng& wallet = *Global::pProp;
    return wallet.refresh() + wallet.hint() + wallet.atlas() + wallet.magicstick();
  };
  const int before = props();
  const auto claim = [this](RewardType type) {
    Grant("0|100", {}, type);
    // A sign-in reward is given three seconds before its button is tapped, longer than the 0.4
    // used for plain rewards.
    Wait(3);
    Tap("Receive");
    Wait(0.4);
  };
  claim(RewardType::SignIn);
  EXPECT_EQ(props(), before) << "not without the benefit";
  Global::pSubscription->SetSubscribedId("zellora.vip.week");
  Global::pSubscription->SetReward("5|1");
  claim(RewardType::None);
  EXPECT_EQ(props(), before) << "only for the sign-in";
  Grant("0|100", {}, RewardType::SignIn);
  // Read before any wait or tap, so the extra prop must be granted together with the reward
  // itself.
  EXPECT_EQ(props(), before + 1);
  Wait(3);
  EXPECT_EQ(TextAt("Line1/B/Value"), "x 1");
}

TEST_F(Rewards, FromAStarChestOpenTheChestFirst) {
  Grant("0|10", {}, RewardType::Star);
  Wait(0.5);
  EXPECT_ANY_THROW(Tap("Receive")) << "the button waits for the chest";
  Wait(2.5);
  Tap("Receive");
  Wait(0.4);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(Rewards, ShowAPictureInPlaceOfAChestOnlyWhereNoneOpens) {
  for (const RewardType type : {RewardType::None, RewardType::Star}) {
    Grant("0|10", {}, type);
    Wait(3);
    auto* dialog = Find<SiginRewardDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->node().At("Root/Picture").active(), type == RewardType::None)
        << static_cast<int>(type);
    Tap("Receive");
    Wait(0.4);
  }
}

TEST_F(Rewards, WithAnAdvertPlacementAreGivenTwiceForAWatchedVideo) {
  const int gold = Global::pProp->money();
  std::vector<std::pair<int, int>> shown;
  DispatcherMgr::On("UpdateMoney", [&](int from, int to) { shown.emplace_back(from, to); });
  Global::CreateRewardDialog("0|100,9|3", "", {}, REWARD_PLACE::AdBoxDouble, RewardType::None,
                             "Test");
  Wait(0.4);
  Tap("Ad");
  // Polls for up to ten seconds of game time, since the video and the closing dialog take no fixed
  // time.
  for (int i = 0; i < 100 && !Dialogs().empty(); ++i) Wait(0.1);
  EXPECT_EQ(Global::pProp->money(), gold + 200);
  EXPECT_THAT(shown, ElementsAre(std::pair(gold, gold + 200))) << "one count-up from before both";
}

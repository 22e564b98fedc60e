/*
 * Tests the wallet, which changes the counts in the Backpack, announces them as events and reports
 * them to the analytics, and the labels that follow those events. A label counts towards a new
 * value over some frames, so the tests wait before they read its text.
 */
#include "data/profile_test.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/text.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "services/analytics/sdk_analytics.h"

using Wallet = ProfileTest;

TEST_F(Wallet, AChangeIsAnnouncedBeforeItIsStored) {
  PropMng& wallet = *Global::pProp;
  DB::Backpack->SetProp("Money", 100);
  std::vector<std::pair<int, int>> heard;
  int heldMeanwhile = -1;
  // Runs inside Modify, so `heldMeanwhile` shows what the wallet holds at the time of the
  // announcement: still 100, not 150.
  DispatcherMgr::On("UpdateMoney", [&](int last, int end) {
    heard.emplace_back(last, end);
    heldMeanwhile = wallet.money();
  });
  // Returns the amount from before the change.
  EXPECT_EQ(wallet.Modify(PropID::Money, 50, true, "shop"), 100);
  EXPECT_THAT(heard, testing::ElementsAre(std::pair(100, 150)));
  EXPECT_EQ(heldMeanwhile, 100);
  EXPECT_EQ(Pref("Backpack.prop.Money"), Json(150));
  const Json::Object& sent = SDKAnalytics::I().Parameters();
  EXPECT_EQ(*sent.Find("CoinNum"), Json(50));
  EXPECT_EQ(*sent.Find("Type"), Json("shop"));

  DB::Backpack->SetProp("Hint", 0);
  EXPECT_EQ(wallet.Modify(PropID::Hint, -1, false, ""), 0);
  EXPECT_EQ(wallet.hint(), -1) << "the wallet has no bound";
  // The change was -1, but the report carries its size without the sign.
  EXPECT_EQ(*SDKAnalytics::I().Parameters().Find("ItemNum"), Json(1));
  EXPECT_EQ(wallet.GetProp(PropID::Theme), 0);

  // Announces from 20 up to the 150 really held. The form with a pointer counts from the caller's
  // own number instead, 10 to 15, and updates it.
  wallet.ModifyShow(PropID::Money, 20);
  int shown = 10;
  wallet.ModifyShow(PropID::Money, &shown, 5);
  EXPECT_EQ(shown, 15);
  EXPECT_THAT(heard,
              testing::ElementsAre(std::pair(100, 150), std::pair(20, 150), std::pair(10, 15)));
  EXPECT_EQ(wallet.money(), 150) << "showing changes nothing";
}

TEST_F(Wallet, ALabelCountsAlongAndShowsItsBuyButtonAtZero) {
  DB::Backpack->SetProp("Hint", 2);
  Node& label = Build(
      R"({"size": [200, 80], "UpdateProp": {"textui": "Count", "objBtnBuy": "Buy", "kProp": "Hint"},
            "children": {"Count": {"Text": {}}, "Buy": {"size": 64}}})");
  Step();
  EXPECT_EQ(TextAt("Count"), "2");
  EXPECT_FALSE(label.Find("Buy")->active());
  // 2 - 2 = 0, which brings out the buy button; the 3 added later hides it again.
  Global::pProp->Modify(PropID::Hint, -2, true, "");
  Wait(0.3);
  EXPECT_EQ(TextAt("Count"), "0");
  EXPECT_TRUE(label.Find("Buy")->active());
  Global::pProp->Modify(PropID::Hint, 3, true, "");
  Wait(0.3);
  EXPECT_EQ(TextAt("Count"), "3");
  EXPECT_FALSE(label.Find("Buy")->active());
}

TEST_F(Wallet, TheGoldLabelFollowsChangesAndAReplacedProfileAfterBeingHidden) {
  Node& label = Build(R"({"size": [200, 80], "InitGoldSet": {"textGold": "Value"},
                          "children": {"Value": {"Text": {}}}})");
  Step();
  EXPECT_EQ(TextAt("Value"), "200");
  Global::pProp->Modify(PropID::Money, 25, true, "");
  Wait(0.3);
  EXPECT_EQ(TextAt("Value"), "225");
  // Hiding and showing must not cut the label off from the events that follow.
  label.SetActive(false);
  Step();
  label.SetActive(true);
  Step();
  // Written to the model and not through the wallet, as when a profile is replaced; the event
  // after it makes the label read the new amount.
  DB::Backpack->SetProp("Money", 990);
  DispatcherMgr::Emit("Update_UserData");
  Step();
  EXPECT_EQ(TextAt("Value"), "990");
}

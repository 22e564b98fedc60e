#include "standins/adverts/advert_stand_in.h"

#include "engine/scene/stage.h"
#include "services/sdk/advertising_proxy.h"
#include "support/game_test.h"

using standins::AdvertStandIn;
using testing::ElementsAre;

namespace {

class AdvertBridge : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    AdvertisingProxy::Initialize(AdsNative::Ironsource);
    AdvertisingProxy::Instance->RegisterRewardListener(
        {}, [this](const AdImpressionData& data) { impressions.push_back(data.AdsType); });
    AdvertisingProxy::Instance->RegisterInterstitialListener(
        {}, [this](const AdImpressionData& data) { impressions.push_back(data.AdsType); });
  }

  Action<std::string> Record(const std::string& name) {
    return [this, name](const std::string& status) { closes.push_back(name + " " + status); };
  }

  std::vector<std::string> closes, impressions;
};

}  // namespace

TEST_F(AdvertBridge, ASampleCardEndsOnDoneCancelOrByItselfAndStopsGameTime) {
  AdvertisingProxy::ShowRewardAds(Record("done"), "AdHint");
  Step();
  EXPECT_TRUE(Stage::Get().IsFrozen());
  EXPECT_EQ(TextAt("Card/Root/Ribbon/Title"), "Sample advert");
  Tap("Done");
  Step();
  EXPECT_FALSE(Stage::Get().IsFrozen());

  AdvertisingProxy::ShowRewardAds(Record("cancel"), "AdHint");
  Step();
  Tap("Cancel");
  AdvertisingProxy::ShowInterstitialAds(Record("waited"), "Settlement");
  Wait(2.9);
  EXPECT_THAT(closes, ElementsAre("done succ", "cancel cancel"));
  Wait(0.2);
  EXPECT_THAT(closes, ElementsAre("done succ", "cancel cancel", "waited succ"));
  EXPECT_THAT(impressions, ElementsAre("Rewarded", "Rewarded", "Interstitial"));
}

TEST_F(AdvertBridge, OnlyTheLatestRequestOfAKindHearsItsClose) {
  AdvertisingProxy::ShowRewardAds(Record("first"), "AdHint");
  AdvertisingProxy::ShowRewardAds(Record("second"), "AdHint");
  Wait(3.5);
  EXPECT_THAT(closes, ElementsAre("second fail")) << "the card already showed for the first";
}

TEST_F(AdvertBridge, NotReadyLateAndUnreadableAnswers) {
  AdvertStandIn::I().rewardReady = false;
  EXPECT_FALSE(AdvertisingProxy::IsReadyRewardAd());
  EXPECT_TRUE(AdvertisingProxy::IsReadyInterstitial());
  AdvertisingProxy::ShowRewardAds(Record("not ready"), "AdHint");
  AdvertStandIn::I().answers.late = true;
  AdvertisingProxy::ShowInterstitialAds(Record("late"), "Set");
  Wait(5);
  EXPECT_THAT(closes, ElementsAre("not ready fail"));
  AdvertStandIn::I().answers.Release();
  Step();
  EXPECT_THAT(closes, ElementsAre("not ready fail", "late succ"));

  AdvertisingProxy::ShowInterstitialAds(Record("garbled"), "Set");
  standins::Bridge::Send("AdvertisingProxy", "OnInterstitialAdClose", "{oops");
  standins::Bridge::Send("AdvertisingProxy", "OnInterstitialAdImpression", "[]");
  standins::Bridge::Send("AdvertisingProxy", "OnSomethingElse", "");
  Step();
  EXPECT_THAT(closes, ElementsAre("not ready fail", "late succ", "garbled fail"));
}

TEST_F(AdvertBridge, TheBannerIsALabelledStrip) {
  AdvertisingProxy::ShowBanner();
  Step();
  EXPECT_EQ(TextAt("BannerStrip/Label"), "Sample banner");
  AdvertisingProxy::HideBanner();
  Step();
  EXPECT_EQ(TextAt("BannerStrip/Label"), "");
  EXPECT_THAT(
      standins::Bridge::CallsOf(AdvertisingProxy::kClass, "initialize")[0].args,
      ElementsAre(standins::BridgeValue(R"({"AppID":""})"), standins::BridgeValue("Ironsource")));
}

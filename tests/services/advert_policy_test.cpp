#include "board/level_mgr/level_mgr.h"
#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/other.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "economy/subscription/subscription_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "framework/loading/util_file.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/advertising_mgr.h"
#include "services/sdk/sdk_records.h"
#include "standins/adverts/advert_stand_in.h"
#include "standins/bridge/bridge.h"
#include "standins/video/video_player.h"
#include "support/game_test.h"

using standins::AdvertStandIn;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kProduct = "com.quendro.sdk.thinkingAnalytics.ThinkingAnalyticsSDK";
constexpr const char* kAttribution = "com.quendro.sdk.appsflyer.AppsflyerSDK";

// Gives the first argument of each recorded call, in the order of the calls; for the tracking
// calls that is the event's name.
std::vector<std::string> Events(const std::string& cls, const std::string& method) {
  std::vector<std::string> names;
  for (const auto& call : standins::Bridge::CallsOf(cls, method))
    names.push_back(standins::AsText(call.args.at(0)));
  return names;
}

class AdvertPolicy : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    DB::Init();
    AdManager::I().Initialize();
    // The policy is tested without the packaged own advert; a test that wants one writes it.
    Util::File::WriteFile("Json/cfgAdvertising.json", R"({"active":false,"infos":[]})");
    // Has to follow the writing of the catalogue; tests that replace the file call Init again for
    // the same reason.
    AdvertisingMgr::I().Init();
    // The event says whether the banner is hidden, so showing it records false and hiding it
    // records true.
    DispatcherMgr::OnG("SetBannerStatus", [this](bool hidden) { banner.push_back(hidden); });
  }

  // The returned callback holds this fixture's address, so it must not run after the test has
  // ended.
  Action<std::string> Record() {
    return [this](const std::string& status) { results.push_back(status); };
  }
  // With levelGate the request goes through the rules about the current level; without it those
  // are passed by, and the remaining rules can be tested alone.
  void Interstitial(bool levelGate = true) {
    if (levelGate)
      Global::ShowLvInterstitial(Record(), INTER_PLACE::Settlement);
    else
      Global::ShowInterstitial(Record(), INTER_PLACE::AdInterstitial);
  }

  std::vector<std::string> results;
  std::vector<bool> banner;
};

}  // namespace

TEST_F(AdvertPolicy, ARewardCountsOnlyWhenEarned) {
  Global::ShowRewardedVideo(Record(), REWARD_PLACE::AdHint);
  Step();
  Tap("Done");
  Step();
  Global::ShowRewardedVideo(Record(), REWARD_PLACE::AdRevive);
  Step();
  Tap("Cancel");
  Step();
  EXPECT_THAT(results, ElementsAre("succ", "cancel"));
  // Two adverts were shown, but just the one closed with "Done" adds to the total.
  EXPECT_EQ(Storage::TotalAdNum(), 1);
  EXPECT_EQ(StorageMgr::GetInt("AF_AdRewardAD"), 2) << "both were shown";
  // The earned advert sends three events; the cancelled one stops after "Ads_Suc", since
  // "Ads_Return" goes with the reward.
  EXPECT_THAT(Events(kProduct, "track"),
              ElementsAre("Ads_Click", "Ads_Suc", "Ads_Return", "Ads_Click", "Ads_Suc"));
  EXPECT_EQ(Events(kProduct, "userAdd").size(), 1u);

  // The SDK has nothing ready and the catalogue from SetUp is inactive, so the answer is there
  // without a Step.
  AdvertStandIn::I().rewardReady = false;
  Global::ShowRewardedVideo(Record(), REWARD_PLACE::AdHint);
  EXPECT_EQ(results.back(), "fail") << "without an own advert either, at once";
}

TEST_F(AdvertPolicy, InterstitialsWaitForTheCoolDownAndTheDaysFirstWin) {
  cf_const::interstitialCD = 30;
  Interstitial();
  EXPECT_THAT(results, ElementsAre("fail")) << "none in the first seconds of a run";
  Clock::Advance(31);
  // The cool-down has passed by now, so this flag is what refuses the request. The next request
  // succeeds with no further advance of the clock, which shows that a refused request does not
  // restart the cool-down.
  Global::bLoginInterstitial = true;
  Interstitial(false);
  Global::bLoginInterstitial = false;
  Interstitial();
  Wait(3.2);
  EXPECT_THAT(results, ElementsAre("fail", "fail", "succ"));
  Interstitial();
  EXPECT_EQ(results.back(), "fail") << "the cool-down counts from the request";
  EXPECT_EQ(StorageMgr::GetInt("AF_AdInterstitial"), 1);
  EXPECT_EQ(Events(kProduct, "track").back(), "Ads_Interstitial");

  // Clears the cool-down once more, so the refusal below can be put down to the purchase.
  Clock::Advance(31);
  DB::User->SetBExeAd(true);
  Interstitial(false);
  EXPECT_EQ(results.back(), "fail") << "adverts were bought off";
}

TEST_F(AdvertPolicy, EarlyAndOddLevelsOfTheRoadShowNoInterstitial) {
  LevelMgr road;
  // Both globals now hold the address of a local object, so both must be null again before road
  // goes out of scope.
  Global::pLevel = Global::pNorLevel = &road;
  const auto shown = [&](int passed, int current) {
    // Moves away from the advert of the case before, so that the level is left to decide.
    Clock::Advance(60);
    Storage::SetMaxLevel(passed);
    road.nCurLv = current;
    Interstitial();
    Wait(3.2);
    // Reads the newest answer alone: a request that got none would be judged by the answer of the
    // case before.
    return results.back() == "succ";
  };
  // The refusals differ in kind: 13 lies between two levels that do show an advert, 9 comes early
  // on the road, and 42 is played with a highest level of 50.
  EXPECT_TRUE(shown(12, 12));
  EXPECT_FALSE(shown(13, 13));
  EXPECT_TRUE(shown(17, 17));
  EXPECT_FALSE(shown(9, 9));
  EXPECT_FALSE(shown(50, 42));
  Global::isChallengeLv = true;
  EXPECT_TRUE(shown(3, 3)) << "challenge levels have no gate";
  Global::isChallengeLv = false;
  Global::pLevel = nullptr;
  EXPECT_TRUE(shown(3, 3)) << "no board is showing";
  Global::pNorLevel = nullptr;
}

TEST_F(AdvertPolicy, TheBannerShowsUnlessAdvertsWereBoughtOff) {
  AdManager::I().BannerShow();
  EXPECT_TRUE(AdManager::I().BannerHasShow());
  AdManager::I().BannerHide();
  DB::User->SetBExeAd(true);
  AdManager::I().BannerShow();
  EXPECT_FALSE(AdManager::I().BannerHasShow());
  // Two entries stand for one show and one hide. The show after the purchase sent no event, or a
  // third entry would follow.
  EXPECT_THAT(banner, ElementsAre(false, true));
  Global::isChallengeLv = true;
  DB::User->SetBExeAd(false);
  Global::ShowBanner();
  EXPECT_THAT(banner, ElementsAre(false, true, false));
}

TEST_F(AdvertPolicy, ASubscriptionWithoutAdvertsHoldsBannerAndInterstitialsBack) {
  // The purchase flag is left alone here, so both refusals below come from the subscription.
  Global::pSubscription->SetSubscribedId("vip_week");
  Global::pSubscription->SetReward("0|1");
  AdManager::I().BannerShow();
  EXPECT_FALSE(AdManager::I().BannerHasShow());
  cf_const::interstitialCD = 30;
  Clock::Advance(31);
  Interstitial(false);
  Wait(3.2);
  EXPECT_THAT(results, ElementsAre("fail"));
}

TEST_F(AdvertPolicy, RevenueIsReportedInStepsThatStartAgainAfterTheLargest) {
  standins::Bridge::ForgetCalls();
  AdImpressionData impression;
  impression.Value = 0.06f;
  for (int i = 0; i < 8; ++i) AdManager::I().OnImpressionSuccessEvent(impression);
  // The sum runs 0.06, 0.12, 0.18, 0.24, 0.30, 0.36, 0.42, which fits steps at 0.1, 0.2 and 0.4
  // reported as each is passed.
  EXPECT_THAT(Events(kAttribution, "sendEvent"),
              ElementsAre("ads_revenue_01", "ads_revenue_02", "ads_revenue_04"));
  // The seventh impression passes the largest step and sets the sum back to zero, so the eighth
  // leaves 0.06. Carrying over the surplus of 0.02 would leave 0.08. The lifetime sum is not set
  // back: 8 * 0.06 = 0.48.
  EXPECT_NEAR(DB::Other->AdsRevenue(), 0.06, 1e-6);
  EXPECT_NEAR(DB::Other->LifetimeRevenue(), 0.48, 1e-6);
  const auto last =
      standins::Bridge::CallsOf("com.quendro.sdk.firebase.FirebaseSDK", "setUserProperty");
  // The lifetime sum of 0.48 is cut to its leading digit, not rounded to 0.5.
  EXPECT_EQ(last.back().args[1], standins::BridgeValue("0.4"));

  // A bucket is the leading digit, cut and not rounded: 0.537 gives 0.5 and 0.0537 gives 0.05.
  // 0.7f is slightly less than 0.7 once widened to double, so a plain cut there would give 0.6.
  // Exactly 5 keeps its own bucket, anything above shares "5+", and 0.009 falls to "0".
  for (const auto& [revenue, bucket] : std::vector<std::pair<float, std::string>>{{0.537f, "0.5"},
                                                                                  {0.0537f, "0.05"},
                                                                                  {3.2f, "3"},
                                                                                  {0.7f, "0.7"},
                                                                                  {5.01f, "5+"},
                                                                                  {5.0f, "5"},
                                                                                  {0.009f, "0"}})
    EXPECT_EQ(AdManager::RevenueBucket(revenue), bucket) << revenue;
}

TEST_F(AdvertPolicy, TheReturnAdvertPausesTheBoardAndNeedsACatalogue) {
  std::vector<bool> pauses;
  DispatcherMgr::OnG("PauseGame", [&](bool pause) { pauses.push_back(pause); });
  cf_const::unfocusTime = 60;
  cf_const::unfocusTimeCD = 1;
  AdvertisingMgr::I().UnfocusBackPlay(true);
  // Twice the 60 set as unfocusTime, so the time away is long enough and the missing catalogue is
  // what prevents the advert.
  Clock::Advance(120);
  AdvertisingMgr::I().UnfocusBackPlay(false);
  EXPECT_THAT(pauses, IsEmpty()) << "there is no catalogue";

  Util::File::WriteFile("Json/cfgAdvertising.json",
                        R"({"active":true,"infos":[{"id":1,"file":"pebble.webm","weight":1,
                            "appName":"Pebble Garden","backPlane":"pebble","install":"https://example.com"}]})");
  AdvertisingMgr::I().Init();
  AdvertisingMgr::I().UnfocusBackPlay(true);
  Clock::Advance(120);
  AdvertisingMgr::I().UnfocusBackPlay(false);
  Wait(0.1);
  // The board is paused for the advert and released again when the video fails; without the second
  // event play would stay frozen.
  EXPECT_THAT(pauses, ElementsAre(true, false)) << "no video can play here, and play goes on";
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST(OwnAdverts, AWeightedPickTakesTheFirstEntryThatReachesTheDraw) {
  std::vector<AdvertisingCustom::AdvertData> infos(3);
  infos[1].weight = infos[2].weight = 5;
  std::vector<size_t> picks;
  picks.reserve(10);
  for (int draw = 0; draw < 10; ++draw)
    picks.push_back(AdvertisingCustom::PickByWeight(infos, draw));
  // Taking the untouched weight of the first entry as 0, the running sums are 0, 5 and 10. Draw 0
  // is reached by entry 0, draws 1 to 5 by entry 1, and 6 to 9 by entry 2.
  EXPECT_THAT(picks, ElementsAre(0, 1, 1, 1, 1, 1, 2, 2, 2, 2));
}

namespace {

// Starts each test with no SDK advert ready and one own advert in an active catalogue, so a
// rewarded request opens the own dialog.
class OwnAdvertDialog : public AdvertPolicy {
 protected:
  void SetUp() override {
    AdvertPolicy::SetUp();
    AdvertStandIn::I().rewardReady = false;
    Util::File::WriteFile("Json/cfgAdvertising.json",
                          R"({"active":true,"infos":[{"id":1,"file":"pebble.webm","weight":1,
                              "appName":"Pebble Garden","install":"https://example.com/pebble"}]})");
    // The base SetUp has already loaded an inactive catalogue, so the new file counts only after a
    // second Init.
    AdvertisingMgr::I().Init();
  }

  /// Asks for a rewarded advert, which the own advert answers; the countdown it starts from.
  int Countdown(int frames, double rate) {
    // The video's length follows from these two as frames / rate, in seconds.
    standins::VideoPlayer::I().decodes = standins::VideoPlayer::Prepared{frames, rate};
    Global::ShowRewardedVideo(Record(), REWARD_PLACE::AdHint);
    Wait(0.1);
    return std::stoi(TextAt("Time/Value"));
  }
};

}  // namespace

TEST_F(OwnAdvertDialog, CountsDownThenTheCloseButtonEndsItWatched) {
  cf_const::customAdsVideoTimeMax = 30;
  AdManager::I().BannerShow();
  EXPECT_EQ(Countdown(40 * 25, 25), 30) << "a 40 s video, capped";
  EXPECT_THAT(Dialogs(), ElementsAre("AdvertisingDialog"));
  EXPECT_EQ(TextAt("TextGame"), "Pebble Garden");
  EXPECT_FALSE(AdManager::I().BannerHasShow());
  // Tap throws when the button cannot be used, which is how the test sees that closing is still
  // barred.
  EXPECT_ANY_THROW(Tap("Close")) << "not before the countdown ends";
  Tap("Sound");
  EXPECT_TRUE(standins::VideoPlayer::I().muted);
  Tap("Sound");
  EXPECT_FALSE(standins::VideoPlayer::I().muted);
  // Covers the whole capped countdown of 30 s, after which the close button can be tapped.
  Wait(30);
  Tap("Close");
  Step();
  EXPECT_THAT(results, ElementsAre("succ"));
  EXPECT_TRUE(AdManager::I().BannerHasShow()) << "the banner comes back";
  EXPECT_EQ(Storage::TotalAdNum(), 0) << "an own advert is not counted";
  EXPECT_EQ(Events(kProduct, "track").back(), "Ads_Return");
}

TEST_F(OwnAdvertDialog, AShortVideoCountsItsWholeSecondsAndABadOneFails) {
  cf_const::customAdsVideoTimeMax = 30;
  // 79 frames at 10 a second last 7.9 s; the fraction is dropped, so the countdown never outlasts
  // the video.
  EXPECT_EQ(Countdown(79, 10), 7) << "7.9 s";
  Wait(8);
  Tap("Close");
  cf_const::unfocusTimeCD = 0;
  // With no decoded video to hand out, the request ends in "fail" and leaves no dialog open.
  standins::VideoPlayer::I().decodes.reset();
  Global::ShowRewardedVideo(Record(), REWARD_PLACE::AdHint);
  Wait(0.1);
  EXPECT_THAT(results, ElementsAre("succ", "fail"));
  EXPECT_THAT(Dialogs(), IsEmpty());
}

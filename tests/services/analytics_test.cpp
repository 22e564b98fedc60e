/*
 * Follows the game's analytics calls down to four native SDK classes by reading back what the
 * bridge recorded. One facade counts milestones and sends them to attribution, cloud and social
 * logging; the other builds product events and can pass them on to attribution. Both build an
 * event in a shared instance: Track begins it, Add and the Record methods fill it, and Send hands
 * it over. Sent turns each recorded call into one line of text, so whole sequences can be compared
 * in order.
 */
#include "data/config/cfbt_records.h"
#include "data/db.h"
#include "data/storage.h"
#include "flow/challenge/challenge_mgr.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "platform/facts.h"
#include "services/analytics/sdk_analytics.h"
#include "services/analytics/sdk_apps_flyer.h"
#include "standins/bridge/bridge.h"
#include "support/game_test.h"

namespace Bridge = standins::Bridge;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kAttribution = "com.quendro.sdk.appsflyer.AppsflyerSDK";
constexpr const char* kCloud = "com.quendro.sdk.firebase.FirebaseSDK";
constexpr const char* kSocial = "com.quendro.sdk.facebook.FacebookSDK";
constexpr const char* kProduct = "com.quendro.sdk.thinkingAnalytics.ThinkingAnalyticsSDK";

/// Each call's first argument and, when it has one, its JSON object.
std::vector<std::string> Sent(const std::string& cls, const std::string& method) {
  std::vector<std::string> sent;
  for (const standins::BridgeCall& call : Bridge::CallsOf(cls, method)) {
    std::string line = standins::AsText(call.args.at(0));
    // When the first argument reads as empty text, the line starts with the space, as in the
    // expected user properties further down. Plain arguments after the first are left out and have
    // to be checked on the call itself.
    for (const standins::BridgeValue& arg : call.args)
      if (const auto* object = std::get_if<standins::JsonObjectArg>(&arg))
        line += " " + object->text;
    sent.push_back(line);
  }
  return sent;
}

using AnalyticsFacades = GameTest;

}  // namespace

TEST_F(AnalyticsFacades, TheFifthRewardedAdvertReachesItsMilestones) {
  Boot();
  for (int i = 0; i < 4; ++i) SDKAppsFlyer::I().AdRewardAD();
  // Drops the calls of the first four adverts, so that what is recorded next belongs to the fifth.
  Bridge::ForgetCalls();
  SDKAppsFlyer::I().AdRewardAD();
  EXPECT_THAT(Sent(kAttribution, "sendEvent"),
              ElementsAre(R"(AdRewardAD_Times_5 {"AdRewardAD_Times_5":""})",
                          R"(af_AdRewardAD {"af_AdRewardAD":""})",
                          R"(af_AdRewardAD_5 {"af_AdRewardAD_5":""})"));
  EXPECT_EQ(Sent(kCloud, "logEvent"), Sent(kAttribution, "sendEvent"));
  // Social logging gets the milestone as a standard achievement event with the name in its
  // description, where the other two get an event named after it.
  EXPECT_THAT(
      Sent(kSocial, "logAppEvent"),
      ElementsAre("fb_AdRewardAD",
                  R"(fb_mobile_achievement_unlocked {"fb_description":"fb_AdRewardAD_5"})"));
  // The count lives in storage, not just in the facade.
  EXPECT_EQ(StorageMgr::GetInt("AF_AdRewardAD"), 5);
}

TEST_F(AnalyticsFacades, LevelsAndInterstitialsCountTowardTheirMilestones) {
  Boot();
  const auto social = [](int level) {
    // Clears before the level starts and not after, so the calls of the latest level can still be
    // read once the lambda has returned.
    Bridge::ForgetCalls();
    SDKAppsFlyer::I().LevelStart(level);
    return Sent(kSocial, "logAppEvent");
  };
  EXPECT_THAT(social(11), ElementsAre("fb_Level", "fb_Level_11"));
  // Reads the calls left by level 11, so it has to stand before the next use of social, which
  // clears them.
  EXPECT_THAT(Sent(kAttribution, "sendEvent"),
              ElementsAre(R"(af_Level {"af_Level":""})", R"(af_Level_11 {"af_Level_11":""})"));
  // 12 is no milestone and sends the general event alone, whereas 11, 20 and 30 each add one of
  // their own.
  EXPECT_THAT(social(12), ElementsAre("fb_Level"));
  EXPECT_THAT(
      social(20),
      ElementsAre("fb_Level", R"(fb_mobile_complete_registration {"fb_registration_method":20})"));
  EXPECT_THAT(social(30), ElementsAre("fb_Level", R"(fb_mobile_level_achieved {"fb_level":30})"));

  Bridge::ForgetCalls();
  for (int i = 0; i < 10; ++i) SDKAppsFlyer::I().InsertionADs();
  const std::vector<std::string> sent = Sent(kAttribution, "sendEvent");
  // Ten adverts pass the fifth once, so its event must not come again with the tenth.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), R"(af_InsertionADs_5 {"af_InsertionADs_5":""})"),
            1);
  EXPECT_EQ(sent.back(), R"(af_InsertionADs_10 {"af_InsertionADs_10":""})");
  EXPECT_EQ(std::count(sent.begin(), sent.end(),
                       R"(AdInterstitial_Times_10 {"AdInterstitial_Times_10":""})"),
            1);
}

TEST_F(AnalyticsFacades, ProductEventsKeepTheirTypesAndReachAttributionAsText) {
  Boot();
  // This is what makes IsNew below come out as true.
  Global::bFirstDay = true;
  SDKAnalytics::I().Track("Ads_Click").Add("AdsType", "AdHint").Add("Gone", Json()).Add("N", 3);
  // Continues the event begun in the statement before, as it is kept in the shared instance until
  // Send. Adding "N" again replaces 3 by 4 and keeps its place in the order.
  SDKAnalytics::I().Add("N", 4).IsNew().Send(true);
  EXPECT_THAT(Sent(kProduct, "track"),
              ElementsAre(R"(Ads_Click {"AdsType":"AdHint","Gone":null,"N":4,"IsNew":true})"));
  // Attribution gets the same event in another form: the null entry is dropped, 4 becomes "4" and
  // true becomes "True".
  EXPECT_THAT(Sent(kAttribution, "sendEvent"),
              ElementsAre(R"(Ads_Click {"AdsType":"AdHint","N":"4","IsNew":"True"})"));

  // With false the event goes to the product log alone, so the attribution count below stays at
  // one.
  SDKAnalytics::I().Track("Level_Quit").Send(false);
  EXPECT_EQ(Sent(kProduct, "track").back(), "Level_Quit {}");
  EXPECT_EQ(Sent(kAttribution, "sendEvent").size(), 1u);
}

TEST_F(AnalyticsFacades, AttributionValuesAreTextAndEachKeyComesOnce) {
  Boot();
  // An empty optional is sent as "0", unlike the null above, which is left out. The float is
  // written as "0.06" and not with the digits it gains as a double.
  SDKAppsFlyer::I()
      .Track("Ads_Suc")
      .Add("precision", 2)
      .Add("value", 0.06f)
      .Add("lifetimeRevenue", std::optional<double>())
      .Add("flag", false)
      .Send();
  EXPECT_THAT(
      Sent(kAttribution, "sendEvent"),
      ElementsAre(
          R"(Ads_Suc {"precision":"2","value":"0.06","lifetimeRevenue":"0","flag":"False"})"));
  // A second value for a key is reported as an error here, while the product facade takes it as a
  // replacement.
  SDKAppsFlyer::I().Track("Twice").Add("a", 1).Add("a", 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"a\" added twice")));
}

TEST_F(AnalyticsFacades, OncePerInstallationAndFirstLaunchSource) {
  Boot();
  SDKAppsFlyer::I().TrackOne("af_Tutorial");
  SDKAppsFlyer::I().TrackOne("af_Tutorial");
  EXPECT_EQ(Sent(kAttribution, "sendEvent").size(), 1u);

  SDKAppsFlyer& listener = SDKAppsFlyer::I();
  // None of these three may set the source: the first names none, the second cannot be parsed, and
  // the third is not a first launch.
  listener.OnConversionDataSuccess(R"({"is_first_launch":true})");
  listener.OnConversionDataSuccess("not json");
  listener.OnConversionDataSuccess(R"({"is_first_launch":false,"media_source":"x"})");
  EXPECT_THAT(Sent(kProduct, "userSet"), IsEmpty());
  listener.OnConversionDataSuccess(R"({"is_first_launch":true,"media_source":"video"})");
  EXPECT_THAT(Sent(kProduct, "userSet"), ElementsAre(R"( {"Source":"video"})"));
}

TEST_F(AnalyticsFacades, APurchaseReachesTheSocialLogWithItsProduct) {
  Boot();
  cfbt_Stores row;
  // The part from the bar on is cut off before the id is sent as the package name.
  row.id = "gold_pack_1|Stores";
  row.price = "$0.99";
  // The paid price and the price in the row are written differently, so the expected line shows
  // which one lands in which field.
  SDKAppsFlyer::I().Purchase("Gold", {"US$0.99", 0.99, "USD", "T-1"}, row);
  EXPECT_THAT(Sent(kSocial, "logPurchase"),
              ElementsAre(R"(0.99 {"mygame_revenue":"US$0.99","mygame_receipt_id":"T-1",)"
                          R"("mygame_price":"$0.99","mygame_packagename":"gold_pack_1",)"
                          R"("mygame_purchased_item":"Gold"})"));
  // The currency is a plain argument, which Sent leaves out, so it is checked on the call.
  EXPECT_EQ(standins::Bridge::CallsOf(kSocial, "logPurchase")[0].args[1],
            standins::BridgeValue("USD"));
}

TEST_F(AnalyticsFacades, EachLaunchSetsThePlayersProperties) {
  Boot();
  Build(R"({"InitBaseData": {}})");
  Step();
  EXPECT_THAT(Sent(kProduct, "identify"), ElementsAre(Facts::DeviceId()));
  const std::vector<std::string> once = Sent(kProduct, "userSetOnce");
  // Stops the test here when nothing was sent, since the next lines read the first element.
  ASSERT_EQ(once.size(), 1u);
  EXPECT_THAT(once[0], testing::HasSubstr(R"("LoginTime":"2027-01-04T10:00:00")"));
  EXPECT_THAT(once[0], testing::HasSubstr(R"("GameVersion":")" + Facts::Version()));
  EXPECT_THAT(Sent(kProduct, "userAdd"), ElementsAre(R"( {"OpenNum":1})"));
  EXPECT_THAT(Sent(kProduct, "timeEvent"), ElementsAre("Start_Begin_Game"));
}

TEST_F(AnalyticsFacades, AChallengeLevelReportsItsOwnIdGroupAndNewness) {
  Boot();
  DB::Init();
  Global::isChallengeLv = true;
  Global::pChallenge->nChallengeID = 1203;
  Global::pChallenge->nChallengeGroupID = 12;
  Global::pChallenge->SetCurLv(2);
  Storage::SetNewChallengeLevel(2);
  SDKAnalytics::I().Track("Level_Start").RecordLevel().RecordLevelType().Send(false);
  SDKAppsFlyer::I().Track("Ads_Interstitial").RecordLevel().Send();
  // The current level is still 2. It counted as new while the stored new level was 2 as well; with
  // 3 stored it is reported as "Continue".
  Storage::SetNewChallengeLevel(3);
  SDKAnalytics::I().Track("Level_Start").RecordLevelType().Send(false);
  Global::isChallengeLv = false;
  EXPECT_THAT(Sent(kProduct, "track"),
              ElementsAre(R"(Level_Start {"LevelMode":"Challenge","Level_ID":1203,)"
                          R"("Challenge_Group":12,"LevelType":"New"})",
                          R"(Level_Start {"LevelType":"Continue"})"));
  // Attribution gets the challenge's id alone and as text, without the mode and the group that the
  // product event carries.
  EXPECT_THAT(Sent(kAttribution, "sendEvent"),
              ElementsAre(R"(Ads_Interstitial {"Level_ID":"1203"})"));
}

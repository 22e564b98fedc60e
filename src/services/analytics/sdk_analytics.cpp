/*
 * Builds analytics events and user properties in one shared parameter set and hands them to the
 * ThinkingAnalytics SDK. Track empties the set, Add and the Record methods fill it, and Send or
 * one of the User methods delivers it. Because the singleton holds a single set, a chain must be
 * finished before another Track begins, or its parameters are lost.
 */
#include "services/analytics/sdk_analytics.h"

#include "data/wallet/prop_id.h"
#include "framework/global.h"
#include "platform/facts.h"
#include "services/analytics/level_fields.h"
#include "services/analytics/sdk_apps_flyer.h"
#include "services/sdk/thinking_analytics_sdk.h"

SDKAnalytics& SDKAnalytics::I() {
  static SDKAnalytics analytics;
  return analytics;
}

void SDKAnalytics::Init() {
  ThinkingAnalyticsSDK::Initialize();
  ThinkingAnalyticsSDK::EnableAutoTrack();
}

SDKAnalytics& SDKAnalytics::Track(const std::string& key) {
  _keyValuePairs.clear();
  _keySend = key;
  return *this;
}

SDKAnalytics& SDKAnalytics::Add(const std::string& key, Json value) {
  _keyValuePairs[key] = std::move(value);
  return *this;
}

SDKAnalytics& SDKAnalytics::IsNew() { return Add("IsNew", Global::bFirstDay); }

// The level is read when this is called, not when the event is sent, so call it while the level
// concerned is still current.
SDKAnalytics& SDKAnalytics::RecordLevel() {
  const LevelFields level = CurrentLevelFields();
  if (level.bChallenge)
    return Add("LevelMode", "Challenge")
        .Add("Level_ID", level.nLevelId)
        .Add("Challenge_Group", level.nGroupId);
  return Add("LevelMode", "Common").Add("Level_ID", level.nLevelId);
}

SDKAnalytics& SDKAnalytics::RecordLevelType() {
  return Add("LevelType", CurrentLevelFields().bNewest ? "New" : "Continue");
}

SDKAnalytics& SDKAnalytics::Send(bool bAppsFlyerAnalytics) {
  // Nothing is cleared here; the name and parameters stay until the next Track.
  ThinkingAnalyticsSDK::Track(_keySend, &_keyValuePairs);
  if (bAppsFlyerAnalytics) SDKAppsFlyer::I().TrackSend(_keySend, _keyValuePairs);
  return *this;
}

SDKAnalytics& SDKAnalytics::UserSet() {
  ThinkingAnalyticsSDK::UserSet(_keyValuePairs);
  return *this;
}

SDKAnalytics& SDKAnalytics::UserSetOnce() {
  ThinkingAnalyticsSDK::UserSetOnce(_keyValuePairs);
  return *this;
}

SDKAnalytics& SDKAnalytics::UserAdd() {
  ThinkingAnalyticsSDK::UserAdd(_keyValuePairs);
  return *this;
}

SDKAnalytics& SDKAnalytics::TimeEvent(const std::string& name) {
  ThinkingAnalyticsSDK::TimeEvent(name);
  return *this;
}

SDKAnalytics& SDKAnalytics::BindUserId() {
  // The device id serves as the user's identity, so it does not depend on a sign-in.
  ThinkingAnalyticsSDK::Identify(Facts::DeviceId());
  return *this;
}

void SDKAnalytics::TrackItemUser(PropID kType, int value) {
  // The chain only fills the shared set; the Send below delivers it, to analytics alone.
  Track("Item_Use").Add("ItemNum", value).Add("ItemType", EnumName(kType)).IsNew().RecordLevel();
  Send(false);
}

void SDKAnalytics::TrackItemBuy(PropID kType, int value, const std::string& sSign) {
  Track("Item_Buy")
      .Add("ItemNum", value)
      .Add("ItemType", EnumName(kType))
      .Add("Type", sSign)
      .IsNew()
      .RecordLevel();
  Send(false);
}

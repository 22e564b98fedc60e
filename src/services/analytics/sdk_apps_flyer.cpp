/*
 * Turns game actions into attribution events for AppsFlyer and Firebase, with a parallel set for
 * Facebook. Track empties the one shared parameter set, Add fills it with text and Send delivers
 * it, so one event must be finished before the next begins. Repeated actions pass through stored
 * counters into TrackArray, which adds a milestone event when the count is in a list. In the other
 * direction, AppsFlyer's conversion data becomes a user property in SDKAnalytics.
 */
#include "services/analytics/sdk_apps_flyer.h"

#include <algorithm>

#include "data/config/cfbt_records.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "services/analytics/level_fields.h"
#include "services/analytics/sdk_analytics.h"
#include "services/sdk/facebook_sdk.h"
#include "services/sdk/firebase_sdk.h"

namespace {

const std::vector<int> _AF_Level = {1,   5,   11,  15,  20,  30,   50,   70,
                                    100, 150, 250, 300, 500, 1000, 1500, 2100};
const std::vector<int> _AF_AdRewardAD = {2, 3, 5, 10, 20, 40, 80};
const std::vector<int> _AF_InsertionADs = {5, 10, 15, 20, 40};
const std::vector<int> _AdRewardAD_Times = {5, 10, 20, 30, 60, 120};
const std::vector<int> _AdInterstitial_Times = {10, 20, 40, 80, 160};

bool Has(const std::vector<int>& array, int value) {
  return std::find(array.begin(), array.end(), value) != array.end();
}

/// The value as attribution wants it: text, with flags as "True" and "False".
std::string AsText(const Json& value) {
  // Text is passed on as it is, since Dump would put JSON quotes around it.
  if (value.IsString()) return value.AsString();
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  return value.Dump();
}

}  // namespace

SDKAppsFlyer& SDKAppsFlyer::I() {
  static SDKAppsFlyer appsFlyer;
  return appsFlyer;
}

SDKAppsFlyer& SDKAppsFlyer::Track(const std::string& key) {
  _keyValuePairs.clear();
  _keySend = key;
  return *this;
}

SDKAppsFlyer& SDKAppsFlyer::Add(const std::string& key, const std::string& value) {
  // When a key comes twice the first value stays and the second is only reported; in SDKAnalytics
  // the later value wins.
  if (_keyValuePairs.contains(key))
    RecordError(fmt::format("SDKAppsFlyer: \"{}\" added twice to \"{}\"", key, _keySend));
  else
    _keyValuePairs.Append(key, value);
  return *this;
}

SDKAppsFlyer& SDKAppsFlyer::Add(const std::string& key, std::optional<double> value) {
  // A missing number goes out as "0".
  return Add(key, fmt::format("{}", value.value_or(0)));
}
SDKAppsFlyer& SDKAppsFlyer::Add(const std::string& key, int64_t value) {
  return Add(key, std::to_string(value));
}
SDKAppsFlyer& SDKAppsFlyer::Add(const std::string& key, int value) {
  return Add(key, std::to_string(value));
}
SDKAppsFlyer& SDKAppsFlyer::Add(const std::string& key, float value) {
  return Add(key, fmt::format("{}", value));
}
SDKAppsFlyer& SDKAppsFlyer::Add(const std::string& key, bool value) {
  return Add(key, value ? "True" : "False");
}

SDKAppsFlyer& SDKAppsFlyer::IsNew() { return Add("IsNew", Global::bFirstDay); }

SDKAppsFlyer& SDKAppsFlyer::RecordLevel() { return Add("Level_ID", CurrentLevelFields().nLevelId); }

void SDKAppsFlyer::Send() {
  Json::Object values;
  for (const auto& [key, value] : _keyValuePairs) values.Append(key, value);
  // Both services get the same name and values, which stay in place until the next Track.
  AppsflyerSDK::SendEvent(_keySend, values);
  FirebaseSDK::LogEvent(_keySend, values);
}

void SDKAppsFlyer::TrackSend(const std::string& key, const Json::Object& dictionary) {
  Track(key);
  for (const auto& [name, value] : dictionary)
    if (!value.IsNull()) Add(name, AsText(value));
  Send();
}

void SDKAppsFlyer::TrackSend(const std::string& key) { Track(key).Add(key, "").Send(); }

void SDKAppsFlyer::TrackOne(const std::string& key) {
  // The event name doubles as the storage key. An unset flag reads as true, so the first call
  // sends and then stores false, and later calls stop here.
  if (!StorageMgr::GetBool(key, true)) return;
  TrackSend(key);
  StorageMgr::SetBool(key, false);
}

void SDKAppsFlyer::SetUserProperty(const std::string& name, const std::string& value) {
  FirebaseSDK::SetUserProperty(name, value);
}

// Key "AdRewardAD" with value 10 sends af_AdRewardAD and fb_AdRewardAD, then af_AdRewardAD_10 and
// fb_AdRewardAD_10, because 10 is listed; with 11 only the first two go out.
void SDKAppsFlyer::TrackArray(const std::string& key, int value, const std::vector<int>& array,
                              const std::function<bool(const std::string&)>& callback) {
  TrackSend("af_" + key);
  FacebookSDK::LogAppEvent("fb_" + key);
  if (!Has(array, value)) return;
  TrackSend(fmt::format("af_{}_{}", key, value));
  const std::string social = fmt::format("fb_{}_{}", key, value);
  // A callback that answers true has sent its own event, which replaces this one.
  if (!callback || !callback(social)) FacebookSDK::LogAppEvent(social);
}

void SDKAppsFlyer::LevelStart(int value) {
  // Levels 20 and 30 replace their numbered Facebook event with one of Facebook's standard names;
  // the other milestones keep it.
  TrackArray("Level", value, _AF_Level, [value](const std::string&) {
    if (value == 30) {
      FacebookSDK::LogAppEvent("fb_mobile_level_achieved", Json::Object{{"fb_level", 30}});
      return true;
    }
    if (value == 20) {
      FacebookSDK::LogAppEvent("fb_mobile_complete_registration",
                               Json::Object{{"fb_registration_method", 20}});
      return true;
    }
    return false;
  });
}

int SDKAppsFlyer::Count(const std::string& key) {
  // A counter not yet stored reads as 0, so the first call returns 1. Each call advances the
  // stored value, so call it once per action.
  const int value = StorageMgr::GetInt(key, 0) + 1;
  StorageMgr::SetInt(key, value);
  return value;
}

void SDKAppsFlyer::AdRewardAD() {
  // Two counters with lists of their own advance side by side: from zero, the 5th advert is a
  // milestone for both, the 30th only for this one.
  if (const int times = Count("AdRewardAD_Times"); Has(_AdRewardAD_Times, times))
    TrackSend(fmt::format("AdRewardAD_Times_{}", times));
  const int watched = Count("AF_AdRewardAD");
  TrackArray("AdRewardAD", watched, _AF_AdRewardAD, [watched](const std::string& social) {
    // The fifth advert sends the achievement event, described as "fb_AdRewardAD_5", in place of
    // the plain one.
    if (watched != 5) return false;
    FacebookSDK::LogAppEvent("fb_mobile_achievement_unlocked",
                             Json::Object{{"fb_description", social}});
    return true;
  });
}

void SDKAppsFlyer::InsertionADs() {
  if (const int times = Count("AdInterstitial_Times"); Has(_AdInterstitial_Times, times))
    TrackSend(fmt::format("AdInterstitial_Times_{}", times));
  TrackArray("InsertionADs", Count("AF_AdInterstitial"), _AF_InsertionADs, nullptr);
}

void SDKAppsFlyer::AF_FirstLogin() {
  TrackSend("af_First_Login");
  FacebookSDK::LogAppEvent("fb_First_Login");
}

void SDKAppsFlyer::Purchase(const std::string& item, const PurchasedProduct& product,
                            const cfbt_Stores& cfg) {
  // The package name is the part of the store id before the first '|'; an id without one is used
  // whole, because substr then receives npos.
  const Json::Object values = {{"mygame_revenue", product.localizedPriceString},
                               {"mygame_receipt_id", product.transactionID},
                               {"mygame_price", cfg.price},
                               {"mygame_packagename", cfg.id.substr(0, cfg.id.find('|'))},
                               {"mygame_purchased_item", item}};
  FacebookSDK::LogPurchase(product.localizedPrice, product.isoCurrencyCode, values);
}

void SDKAppsFlyer::OnConversionDataSuccess(const std::string& text) {
  const std::optional<Json> data = Json::TryParse(text);
  if (!data || !data->IsObject() || !data->Has("is_first_launch") || !data->Has("media_source"))
    return;
  const Json& first = (*data)["is_first_launch"];
  // The flag may arrive as a JSON boolean or as the text "true"; other values count as not the
  // first launch.
  const bool isFirst = first.IsBool() ? first.AsBool() : first == Json("true");
  if (isFirst) SDKAnalytics::I().Track("").Add("Source", (*data)["media_source"]).UserSet();
}

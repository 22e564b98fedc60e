#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/date_time.h"
#include "platform/json.h"

enum class PropID;

/// Product analytics. An event is built and sent in one chain, `Track(name).Add(...).Send(false)`,
/// in the one shared set of parameters; nothing is ever answered.
class SDKAnalytics final {
 public:
  static SDKAnalytics& I();

  /// Starts the service; the first thing the loading screen does.
  void Init();

  /// Empties the parameters and names the event; `Track("")` begins a set of user properties.
  SDKAnalytics& Track(const std::string& key);
  /// Overwrites an earlier value of the key.
  SDKAnalytics& Add(const std::string& key, Json value);
  SDKAnalytics& Add(const std::string& key, const DateTime& value) {
    return Add(key, Json(value.ToIso()));
  }
  SDKAnalytics& IsNew();
  /// "LevelMode", "Level_ID" and, on a challenge, "Challenge_Group".
  SDKAnalytics& RecordLevel();
  /// "LevelType": "New" for the newest level, else "Continue".
  SDKAnalytics& RecordLevelType();
  /// With `bAppsFlyerAnalytics` also to attribution, as text, without null values.
  SDKAnalytics& Send(bool bAppsFlyerAnalytics);
  SDKAnalytics& UserSet();
  SDKAnalytics& UserSetOnce();
  SDKAnalytics& UserAdd();
  SDKAnalytics& TimeEvent(const std::string& name);
  SDKAnalytics& BindUserId();

  /// "Item_Use": a prop used.
  void TrackItemUser(PropID kType, int value);
  /// "Item_Buy": props gained, `sSign` saying how.
  void TrackItemBuy(PropID kType, int value, const std::string& sSign);

  const Json::Object& Parameters() const { return _keyValuePairs; }

 private:
  SDKAnalytics() = default;

  Json::Object _keyValuePairs;
  std::string _keySend;
};

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/json.h"
#include "services/sdk/appsflyer_sdk.h"

struct cfbt_Stores;

/// What the store's purchase service tells of one purchase.
struct PurchasedProduct {
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string transactionID;
};

/// Attribution, which also feeds cloud analytics: an event built in one chain whose values are all
/// text, and the milestone events that repeated actions add up to.
class SDKAppsFlyer final : public AppsflyerConversionDelegate {
 public:
  static SDKAppsFlyer& I();

  SDKAppsFlyer& Track(const std::string& key);
  /// A key may be added once per event.
  SDKAppsFlyer& Add(const std::string& key, const std::string& value);
  SDKAppsFlyer& Add(const std::string& key, const char* value) {
    return Add(key, std::string(value));
  }
  SDKAppsFlyer& Add(const std::string& key, std::optional<double> value);
  SDKAppsFlyer& Add(const std::string& key, int64_t value);
  SDKAppsFlyer& Add(const std::string& key, int value);
  SDKAppsFlyer& Add(const std::string& key, float value);
  SDKAppsFlyer& Add(const std::string& key, bool value);
  SDKAppsFlyer& IsNew();
  SDKAppsFlyer& RecordLevel();
  void Send();
  /// Every value that is not null, as text.
  void TrackSend(const std::string& key, const Json::Object& dictionary);
  /// An event whose one parameter is named after it, with an empty value.
  void TrackSend(const std::string& key);
  /// Once per installation.
  void TrackOne(const std::string& key);
  void SetUserProperty(const std::string& name, const std::string& value);

  /// The "af_" and "fb_" events of `key`, and its milestone when `value` is one of `array`.
  /// `callback` may send a social event of its own for a milestone and answer true.
  void TrackArray(const std::string& key, int value, const std::vector<int>& array,
                  const std::function<bool(const std::string&)>& callback);
  /// The 1-based level that starts.
  void LevelStart(int value);
  void LevelComplete(int /*value*/) {}
  /// A rewarded advert was shown.
  void AdRewardAD();
  /// An interstitial was shown.
  void InsertionADs();
  void AF_FirstLogin();
  /// Logs a granted purchase of the store row `cfg` to the social network's event log.
  void Purchase(const std::string& item, const PurchasedProduct& product, const cfbt_Stores& cfg);

  void OnConversionDataSuccess(const std::string& text) override;
  void OnConversionDataFail(const std::string&) override {}
  void OnAppOpenAttribution(const std::string&) override {}
  void OnAppOpenAttributionFailure(const std::string&) override {}

  const OrderedMap<std::string, std::string>& Parameters() const { return _keyValuePairs; }

 private:
  SDKAppsFlyer() = default;
  /// The new value of a stored counter.
  static int Count(const std::string& key);

  OrderedMap<std::string, std::string> _keyValuePairs;
  std::string _keySend;
};

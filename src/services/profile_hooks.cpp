// The profile layer reports to analytics and signs in to the cloud through hooks, since it may
// not call the services itself. They are filled in here, before anything runs.

#include "data/neighbours.h"
#include "data/wallet/prop_id.h"
#include "services/analytics/sdk_analytics.h"
#include "services/cloud/sdk_firebase_auth.h"

namespace {

void Track(const std::string& name, const Json& parameters) {
  SDKAnalytics& analytics = SDKAnalytics::I().Track(name);
  if (parameters.IsObject())
    for (const auto& [key, value] : parameters.AsObject()) analytics.Add(key, value);
  analytics.Send(false);
}

void UserSet(const Json& properties) {
  SDKAnalytics& analytics = SDKAnalytics::I().Track("");
  if (properties.IsObject())
    for (const auto& [key, value] : properties.AsObject()) analytics.Add(key, value);
  analytics.UserSet();
}

[[maybe_unused]] const bool kConnected = [] {
  DataCenter::Neighbours& hooks = DataCenter::neighbours;
  hooks.track = Track;
  hooks.userSet = UserSet;
  hooks.itemBought = [](int id, int count, const std::string& sign) {
    SDKAnalytics::I().TrackItemBuy(static_cast<PropID>(id), count, sign);
  };
  hooks.itemUsed = [](int id, int count) {
    SDKAnalytics::I().TrackItemUser(static_cast<PropID>(id), count);
  };
  hooks.cloudSignOut = [] { SdkFirebaseAuth::SignOut(false); };
  hooks.cloudLogin = [](const std::string& platform, const std::string& token) {
    SdkFirebaseAuth::login(platform, token, {});
  };
  return true;
}();

}  // namespace

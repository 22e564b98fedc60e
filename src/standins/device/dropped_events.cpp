#include "standins/bridge/bridge.h"

namespace standins {
namespace {

/// Analytics, attribution and the social network's log: on the desktop their events go nowhere,
/// but the bridge keeps the latest calls for tests.
class DroppedEvents final : public PhoneClass {
 public:
  static DroppedEvents& I() {
    static DroppedEvents standIn;
    return standIn;
  }

  BridgeValue Call(const std::string& method, const BridgeArgs&) override {
    // The social login is not offered on the desktop: it has no user.
    if (method == "getUserID") return std::string();
    return {};
  }
};

[[maybe_unused]] const bool kProvided = [] {
  for (const char* name :
       {"com.quendro.sdk.thinkingAnalytics.ThinkingAnalyticsSDK",
        "com.quendro.sdk.appsflyer.AppsflyerSDK", "com.quendro.sdk.facebook.FacebookSDK",
        "com.quendro.sdk.firebase.FirebaseSDK"})
    Bridge::Provide(name, []() -> PhoneClass& { return DroppedEvents::I(); });
  return true;
}();

}  // namespace
}  // namespace standins

#include "platform/device.h"
#include "platform/facts.h"
#include "standins/bridge/bridge.h"

namespace standins {
namespace {

/// The native helper: the machine's country, and quitting as the window's close button would.
class PlatformHelperStandIn final : public PhoneClass {
 public:
  static PlatformHelperStandIn& I() {
    static PlatformHelperStandIn standIn;
    return standIn;
  }

  BridgeValue Call(const std::string& method, const BridgeArgs&) override {
    if (method == "GetCountryCode") return platform::Facts::CountryCode();
    if (method == "Quit") platform::Device::Get().RequestQuit();
    return {};
  }
};

PROVIDE_PHONE_CLASS("com.native_platform.bridge.HelperAndroidBridge", PlatformHelperStandIn);

}  // namespace
}  // namespace standins

#include "services/service_settings.h"

#include <map>

#include "platform/device.h"
#include "platform/settings.h"
#include "standins/login/activity_stand_in.h"

namespace ServiceSettings {
namespace {

/// What each name reads as while no settings file gives it.
const std::map<std::string, std::string, std::less<>>& Defaults() {
  static const std::map<std::string, std::string, std::less<>> defaults = {
      {"accountServerUrl", ""},
      {"dataServerUrl", ""},
      {"updateServerUrl", ""},
      {"loginClientId", "Zellora"},
      {"loginClientSecret", ""},
      {"mainActivityClass", standins::kDesktopActivityClass},
      {"admobAppId", ""},
      {"admobRewardUnitId", ""},
      {"admobInterstitialId", ""},
      {"admobBannerId", ""},
      {"ironsourceAppId", ""},
      {"appsflyerAppKey", ""},
      {"thinkingAnalyticsAppKey", ""},
      {"thinkingAnalyticsServerUrl", ""},
  };
  return defaults;
}

std::map<std::string, std::string, std::less<>>& Overrides() {
  static std::map<std::string, std::string, std::less<>> overrides;
  return overrides;
}

}  // namespace

std::string Text(std::string_view name) {
  if (const auto found = Overrides().find(name); found != Overrides().end()) return found->second;
  try {
    return platform::Device::Get().settings().Text(name);
  } catch (const platform::JsonError&) {
    // The packaged settings do not name it (yet): the default stands.
  }
  const auto found = Defaults().find(name);
  if (found == Defaults().end()) throw std::logic_error("no service setting " + std::string(name));
  return found->second;
}

void Set(const std::string& name, const std::string& value) { Overrides()[name] = value; }

}  // namespace ServiceSettings

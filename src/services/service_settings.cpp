/*
 * Looks up service settings by name, with values given to Set taking precedence over the device's
 * own settings.
 */
#include "services/service_settings.h"

#include <map>

#include "platform/device.h"
#include "platform/settings.h"

namespace ServiceSettings {
namespace {

// Made on first use, so it exists however early Set or Text is called.
std::map<std::string, std::string, std::less<>>& Overrides() {
  static std::map<std::string, std::string, std::less<>> overrides;
  return overrides;
}

}  // namespace

std::string Text(std::string_view name) {
  // An override wins even when its value is empty.
  if (const auto found = Overrides().find(name); found != Overrides().end()) return found->second;
  return platform::Device::Get().settings().Text(name);
}

void Set(const std::string& name, const std::string& value) { Overrides()[name] = value; }

}  // namespace ServiceSettings

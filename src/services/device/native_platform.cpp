/*
 * Passes country and quit requests to the Java bridge class; the static Helper makes its agent and
 * its message receiver on first use, so callers need no earlier Init.
 */
#include "services/device/native_platform.h"

namespace NativePlatform {

std::string AndroidAgent::GetCountryCode() {
  return standins::AsText(standins::Bridge::Call(kClass, "GetCountryCode"));
}

void AndroidAgent::Quit() { standins::Bridge::Call(kClass, "Quit"); }

void Helper::Init() {
  // The receiver doubles as the done flag, so repeated calls change nothing.
  if (_instance) return;
  _instance = CreateAnswerObject<Helper>("PlatformHelper");
  _platform = std::make_unique<AndroidAgent>();
}

std::string Helper::GetCountryCode() {
  Init();
  return _platform->GetCountryCode();
}

void Helper::Quit() {
  Init();
  _platform->Quit();
}

void Helper::OnMessage(const std::string& method, const std::string& payload) {
  if (method == "CallBack") CallBack(payload);
}

}  // namespace NativePlatform

/*
 * Asks the app's activity for a platform login by method name and later turns its "|" separated
 * answer into one onFinished call. Asking and answering are separate: SdkLogin returns at once,
 * and SdkLoginListener gets the result as a bridge message.
 */
#include "services/login/sdk_login.h"

#include "framework/loading/storage_mgr.h"
#include "services/service_settings.h"

namespace Authentication {
namespace {

// OwnServerLogin::OnAnswer reads the same key, so the two spellings must stay equal.
constexpr const char* kAppleName = "Apple_user_displayName";

// Empty fields are kept, so positions hold: "a||b" gives three fields and "" gives one.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

// An unknown or absent name counts as Apple.
PlatformType PlatformNamed(const std::string& name) {
  if (name == "facebook") return PlatformType::Facebook;
  if (name == "google") return PlatformType::Google;
  return PlatformType::Apple;
}

}  // namespace

bool SdkLogin::Ask(const std::string& method) {
  const std::string activity = ServiceSettings::Text("mainActivityClass");
  if (!standins::Bridge::Has(activity)) return false;
  standins::Bridge::Call(activity, method);
  // True means only that the activity was called, not that the login worked.
  return true;
}

bool SdkLogin::FacebookLogin() { return Ask("FacebookLogin"); }
bool SdkLogin::GoogleLogin() { return Ask("GoogleLogin"); }

void SdkLoginListener::LoginCall(const std::string& text) {
  // "login|succ|google|abc" reports true, Google and "abc". "login|fail" has two fields, so it is
  // logged and reported as a failure for Apple.
  const std::vector<std::string> fields = Split(text);
  const PlatformType platform = PlatformNamed(fields.size() > 2 ? fields[2] : "");
  // A success without its token is no success.
  const bool success = fields.size() > 3 && fields[1] == "succ" && !fields[3].empty();
  if (!success && fields.size() < 3) Log::Warning("Authentication SDK Login: a short answer");
  if (success && platform == PlatformType::Apple && fields.size() > 4 && !fields[4].empty())
    StorageMgr::SetString(kAppleName, fields[4]);
  onFinished(success, platform, success ? fields[3] : "");
}

void SdkLoginListener::OnMessage(const std::string& method, const std::string& payload) {
  if (method == "LoginCall")
    LoginCall(payload);
  else
    Log::Warning("LoginManager: unknown message " + method);
}

}  // namespace Authentication

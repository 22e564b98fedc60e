#pragma once

#include <string>

#include "data/sign_in/authentication.h"
#include "framework/prelude.h"
#include "standins/bridge/bridge.h"

namespace Authentication {

/// Asks the app's activity for a platform login.
class SdkLogin final : public Component {
 public:
  /// False when the app has no activity to ask.
  bool FacebookLogin();
  bool GoogleLogin();

 private:
  static bool Ask(const std::string& method);
};

/// Hears the activity's answer "login|succ|PLATFORM|TOKEN" (Apple adds "|NAME") or
/// "login|fail|PLATFORM", sent to the object "LoginManager" as "LoginCall".
class SdkLoginListener final : public standins::BridgeReceiver {
 public:
  /// (success, platform, platform token).
  Action<bool, PlatformType, std::string> onFinished;

  void LoginCall(const std::string& text);
  void OnMessage(const std::string& method, const std::string& payload) override;
};

}  // namespace Authentication

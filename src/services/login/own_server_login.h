#pragma once

#include <optional>
#include <string>

#include "data/sign_in/authentication.h"
#include "framework/prelude.h"

namespace Authentication {

class HttpMgr;
class SdkLogin;
class SdkLoginListener;

/// The two server addresses, which are settings.
struct LoginCfg {
  static std::string ownServerUrl();
  static std::string ownDataUrl();
};

/// The sign-in: the platform's login through the app's activity, then the exchange of its token
/// for the game's user and data-server token at the account server. One at a time.
class OwnServerLogin final : public Component {
 public:
  /// (platform, 1 when the account server accepted, its answer, the platform token).
  using LoginCallback =
      Action<PlatformType, int, const std::optional<ServerInfo>&, const std::string&>;
  /// (success, platform, the platform token).
  using FinishedCallback = Action<bool, PlatformType, std::string>;

  /// The component on the object "LoginManager", made on first use.
  static OwnServerLogin& Instance();

  /// Both legs. Ignored while another sign-in runs. `siwa` is for Apple's own sign-in, which this
  /// platform does not have.
  void Login(PlatformType type, LoginCallback onLoginCallback, const void* siwa);
  /// The platform's leg alone.
  void Login(PlatformType type, FinishedCallback onFinished, const void* siwa);

  /// Opens (true) or closes the busy overlay.
  Action<bool> openMask;
  PlatformType cType = PlatformType::None;

 protected:
  void OnCreate() override;

 private:
  void OnToken(bool success, const std::string& token);
  void OnAnswer(const std::optional<std::string>& response);
  void Finish(int ok, const std::optional<ServerInfo>& answer, const std::string& token);

  Ref<HttpMgr> httpMgr;
  Ref<SdkLogin> sdkLogin;
  Ref<SdkLoginListener> sdkLoginListener;
  std::string sPlatformToken;
  LoginCallback onLoginCallback;
};

}  // namespace Authentication

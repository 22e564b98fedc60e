#pragma once

#include <map>
#include <optional>

#include "services/sdk/native_invoke.h"
#include "services/sdk/sdk_records.h"

/// The cloud authentication service. Sign-ins are answered by key on "OnSignInComplete".
class FireAuthSDK final : public standins::BridgeReceiver {
 public:
  static constexpr const char* kClass = "com.quendro.sdk.firebase.FireAuthSDK";

  /// The instance, which is also the answer object; made on first use.
  static FireAuthSDK& I();

  void Initialize();
  /// None while no cloud user is signed in.
  std::optional<FireAuthUserInfo> GetUserInfo();
  void SignOut();
  void SignInFacebook(const std::string& token, Action<bool> callback);
  void SignInGoogle(const std::string& token, Action<bool> callback);
  /// Apple's sign-in does not exist on this platform: nothing is sent and nothing answers.
  void SignInApple(const std::string& token, const std::string& nonce, Action<bool> callback);

  void OnMessage(const std::string& method, const std::string& payload) override;

 private:
  void _signIn(const std::string& method, const std::string& keyFormat, const std::string& token,
               Action<bool> callback);

  int _nSignInComplete = 0;
  std::map<std::string, Action<bool>> _onSignInCompleteDelegate;
};

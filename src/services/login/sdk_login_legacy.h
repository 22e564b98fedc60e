#pragma once

#include <string>

#include "data/sign_in/authentication.h"
#include "framework/prelude.h"

/// The older login component, which no screen uses any more. While the cloud may not be used it
/// signs in as a test user of the legacy documents.
class SdkLOGIN final : public Component {
 public:
  static inline Ref<SdkLOGIN> instance;

  void FacebookLogin() { Login(Authentication::PlatformType::Facebook); }
  void GoogleLogin() { Login(Authentication::PlatformType::Google); }
  /// Apple's sign-in exists only on Apple's devices.
  void AppleLogin(const void* /*siwa*/) {}
  void LoginTest(const std::string& tag);

 protected:
  void OnCreate() override;

 private:
  void Login(Authentication::PlatformType platform);
};

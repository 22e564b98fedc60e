#pragma once

#include "framework/prelude.h"

/// On every screen from which the player can sign in: hands the server's profile, once fetched,
/// to the profile manager.
class LoginFinishListen final : public Component {
 public:
  void LoginFinishReadData(const Json& data);

 protected:
  void OnStart() override;
};

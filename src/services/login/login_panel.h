#pragma once

#include "data/sign_in/authentication.h"
#include "framework/dialogs/dialog_show.h"

namespace LoginAndFireStore {

/// The login dialog: one button per platform that this device offers.
class LoginPanel final : public DialogShow {
 protected:
  void OnStart() override;

 private:
  friend Reflection;

  void ClickLogin(MButton& button, Authentication::PlatformType platform);

  Ref<Node> pDialog;
  Ref<MButton> btnFaceBook;
  Ref<MButton> btnGoogle;
  Ref<MButton> btnApple;
};

}  // namespace LoginAndFireStore

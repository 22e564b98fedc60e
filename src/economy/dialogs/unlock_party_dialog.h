#pragma once

#include "framework/dialogs/dialog_base.h"

/// Tells the player that the amusement park has opened.
class UnlockPartyDialog final : public DialogBase {
 public:
  /// `callback` runs once the dialog has closed.
  void Show(Action<> callback);

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickSure(MButton& btn);

  Ref<MButton> trueBtn;
  Action<> cback;
};

#pragma once

#include "framework/dialogs/dialog_base.h"

namespace ThemeAndBg {

/// The background chooser, opened from the menu and from the board's pause dialog.
class ThemeAndBgDialog final : public DialogBase {
 public:
  /// `isCanJump`: choosing to play a newly given background starts the newest level.
  void Show(bool isCanJump, Action<> callback);
  /// Closes and, when allowed, goes on to the newest level.
  void Jump();

  /// False while a dialog of the list is open over it.
  bool isCanEsc = true;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  void ClickCloseBtn(MButton& btn);
  void TrackClose();

  Ref<MButton> closeBtn;
  Action<> cback;
  bool isCanJump = false;
};

}  // namespace ThemeAndBg

#pragma once

#include "framework/dialogs/dialog_base.h"

/// A dialog that opens itself, and closes on its close button or the back key.
class DialogShow : public DialogBase {
 public:
  void ClickClose(MButton& btn) { ClickCloseWith(btn, true); }
  /// Without `ani`, FunCloseCallback runs before the exit instead of after it.
  void ClickCloseWith(MButton& btn, bool ani);

  Ref<MButton> closeBtn;
  bool bStartOpen = true;
  Action<> FunCloseCallback;

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
};

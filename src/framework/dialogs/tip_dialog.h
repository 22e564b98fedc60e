#pragma once

#include "framework/dialogs/dialog_base.h"
#include "framework/language/format.h"

/// The common message box. Its callback gets the answer once it has closed.
class TipDialog final : public DialogBase {
 public:
  void Show(const std::string& msg, bool isTwoBtn, Action<bool> callBack);
  /// Keeps the text that it has.
  void Show(Action<bool> callBack);
  /// `msg` is a language key, or else the format itself.
  void SetMsg(const std::string& msg, const FormatArgs& params);

 private:
  friend Reflection;

  void ClickYes() { Answer(true); }
  void ClickNo() { Answer(false); }
  void Answer(bool yes);

  Ref<MButton> yesBtn;
  Ref<MButton> noBtn;
  Ref<Text> contens;
  Action<bool> cBack;
};

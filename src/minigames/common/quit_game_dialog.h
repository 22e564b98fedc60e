#pragma once

#include "framework/dialogs/dialog_show.h"
#include "framework/language/format.h"

/// "Leave the game?": the mini-games' form shows what is lost; the plain form is also the app's
/// quit confirmation. It answers once: after either button, both are dead.
class QuitGameDialog final : public DialogShow {
 public:
  void ShowBySmall();
  void Show();
  /// The plain form, its text filled from its own key with `args`.
  void Show(const FormatArgs& args);

  Action<> func_callback_sure;

 private:
  friend Reflection;

  void ClickBtnSure(MButton& btn);

  Ref<MButton> yesBtn;
  Ref<MButton> noBtn;
  Ref<Text> contens;
  Ref<Node> desc;
  Ref<Node> content;
  bool isQuitGame = false;
};

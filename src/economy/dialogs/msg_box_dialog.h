#pragma once

#include "framework/dialogs/dialog_show.h"

/// A text as it is given, with a close button.
class MsgBoxDialog final : public DialogShow {
 public:
  void Show(const std::string& msg);

 private:
  friend Reflection;
  Ref<Text> textMsg;
};

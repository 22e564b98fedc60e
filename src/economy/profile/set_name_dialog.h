#pragma once

#include "framework/dialogs/dialog_show.h"

namespace engine {
class TextInput;
}

/// Lets a player who has not signed in give himself a name. The name is shown as typed, of any
/// length or script.
class SetNameDialog final : public DialogShow {
 public:
  void Show();

 protected:
  void OnCreate() override;

 private:
  friend Reflection;

  void ClickTrue(MButton& btn);

  Ref<TextInput> value;
  Ref<MButton> trueBtn;
};

#include "framework/dialogs/dialog_show.h"

#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"

void DialogShow::OnStart() {
  if (bStartOpen && !IsClosing()) Open();
}

void DialogShow::OnUpdate(float) { BackTapsClose(closeBtn); }

void DialogShow::ClickCloseWith(MButton& btn, bool ani) {
  btn.SetInteractable(false);
  if (ani) return Close(FunCloseCallback);
  FunCloseCallback();
  Close();
}

REGISTER_COMPONENT(DialogShow, DialogBase, closeBtn, bStartOpen, ClickClose);

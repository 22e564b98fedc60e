/*
 * Keeps the caller's callback from Show until the button is clicked, then disables the button
 * against a second click and hands the callback to Close.
 */
#include "economy/dialogs/unlock_party_dialog.h"

#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"

void UnlockPartyDialog::OnCreate() {
  DialogBase::OnCreate();
  trueBtn->onClick.Add(Owned(&UnlockPartyDialog::ClickSure));
}

void UnlockPartyDialog::Show(Action<> callback) {
  cback = std::move(callback);
  Open();
}

void UnlockPartyDialog::ClickSure(MButton& btn) {
  btn.SetInteractable(false);
  Close(cback);
}

REGISTER_COMPONENT(UnlockPartyDialog, DialogBase, trueBtn);

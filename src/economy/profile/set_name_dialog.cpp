/*
 * Takes a typed name, stores it in the account and announces the change before closing.
 */
#include "economy/profile/set_name_dialog.h"

#include "data/db.h"
#include "data/models/account.h"
#include "engine/scene/register.h"
#include "engine/widgets/text_input.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"

void SetNameDialog::OnCreate() {
  DialogShow::OnCreate();
  closeBtn->onClick.Add(Owned(&SetNameDialog::ClickClose));
}

void SetNameDialog::Show() { value->SetText(""); }

void SetNameDialog::ClickTrue(MButton& btn) {
  // An empty name returns before the button is disabled, so the player can still type one and
  // confirm.
  if (value->text().empty()) return;
  btn.SetInteractable(false);
  DB::Account->SetName(value->text());
  // Sent after the name is stored, because listeners read it back from the account.
  DispatcherMgr::Emit("Update_UserData");
  ClickClose(*closeBtn);
}

REGISTER_COMPONENT(SetNameDialog, DialogShow, value, trueBtn, ClickTrue);

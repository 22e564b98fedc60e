/*
 * Sets the text before opening, so the dialog appears with its message.
 */
#include "economy/dialogs/msg_box_dialog.h"

#include "engine/draw/text.h"
#include "engine/scene/register.h"

void MsgBoxDialog::Show(const std::string& msg) {
  textMsg->text = msg;
  Open();
}

REGISTER_COMPONENT(MsgBoxDialog, DialogShow, textMsg);

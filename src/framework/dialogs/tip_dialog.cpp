#include "framework/dialogs/tip_dialog.h"

#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/language/language_extend.h"

void TipDialog::Show(const std::string& msg, bool isTwoBtn, Action<bool> callBack) {
  contens->text = msg;
  if (!isTwoBtn) {
    noBtn->node().SetActive(false);
    yesBtn->node().SetLocalPosition({0, -81.5});
  }
  Show(std::move(callBack));
}

void TipDialog::Show(Action<bool> callBack) {
  cBack = std::move(callBack);
  Open();
}

void TipDialog::SetMsg(const std::string& msg, const FormatArgs& params) {
  contens->text = Format(LanguageExtend::TextOrKey(msg), params);
}

void TipDialog::Answer(bool yes) {
  Close([callback = cBack, yes] { callback(yes); });
}

REGISTER_COMPONENT(TipDialog, DialogBase, yesBtn, noBtn, contens, ClickYes, ClickNo);

/*
 * Switches between two forms of one dialog, and isQuitGame decides when the confirm callback runs.
 * ShowBySmall leaves that flag alone, while both forms of Show set it.
 */
#include "minigames/common/quit_game_dialog.h"

#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/language/language_extend.h"

void QuitGameDialog::ShowBySmall() {
  content->SetActive(true);
  desc->SetActive(false);
}

void QuitGameDialog::Show() {
  isQuitGame = true;
  content->SetActive(false);
  desc->SetActive(true);
  desc->SetLocalPosition({desc->localPosition().x, 60});
}

void QuitGameDialog::Show(const FormatArgs& args) {
  Show();
  LanguageExtend::SetLBy(contens, args);
}

void QuitGameDialog::ClickBtnSure(MButton& btn) {
  if (IsClosing()) return;
  btn.SetInteractable(false);
  if (noBtn) noBtn->SetInteractable(false);
  // The plain form hands its callback to Close, while the other starts closing and calls it at
  // once. The IsClosing test above drops a second tap.
  if (isQuitGame) return Close(func_callback_sure);
  // The game's end must not wait for the exit: its result dialog opens while this one leaves.
  Close();
  func_callback_sure();
}

REGISTER_COMPONENT(QuitGameDialog, DialogShow, yesBtn, noBtn, contens, desc, content, isQuitGame,
                   ClickBtnSure);

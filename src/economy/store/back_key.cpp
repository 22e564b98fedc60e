/*
 * Routes the back key through the dialog's close button, so a button that its dialog has locked
 * blocks the key as well.
 */
#include "economy/store/back_key.h"

#include "engine/input/input.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/scenes/scene_mgr.h"

void BackTapsClose(const DialogBase& dialog, const Ref<MButton>& closeBtn, size_t maxOpen) {
  if (SceneMgr::showingDialogs.size() <= maxOpen && closeBtn && closeBtn->interactable() &&
      !dialog.IsClosing() && Input::Get().BackPressed())
    closeBtn->ClickSelf();
}

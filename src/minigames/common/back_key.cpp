/*
 * Polls the back key and passes a press on to the button's ClickSelf, so it has to be called every
 * frame.
 */
#include "minigames/common/back_key.h"

#include "engine/input/input.h"
#include "framework/buttons/m_button.h"
#include "framework/scenes/scene_mgr.h"

namespace minigames {

void BackTapsClose(const Ref<MButton>& closeBtn) {
  if (closeBtn && closeBtn->interactable() && !SceneMgr::IsSwitching() &&
      Input::Get().BackPressed())
    closeBtn->ClickSelf();
}

}  // namespace minigames

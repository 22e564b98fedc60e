/*
 * Opens, reports and closes the background chooser. The close button and Jump are the two ways
 * out, and both report the background selected at that moment.
 */
#include "economy/backgrounds/theme_and_bg_dialog.h"

#include "data/storage.h"
#include "economy/backgrounds/bg_mgr.h"
#include "engine/scene/register.h"
#include "framework/async/async_load_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "services/analytics/sdk_analytics.h"

namespace ThemeAndBg {

void ThemeAndBgDialog::Show(bool canJump, Action<> callback) {
  isCanJump = canJump;
  cback = std::move(callback);
  isCanEsc = true;
  Open();
  SDKAnalytics::I().Track("Theme_Click").Add("Level_ID", Storage::MaxLevel() + 1).Send(false);
}

void ThemeAndBgDialog::OnUpdate(float) {
  if (isCanEsc) BackTapsClose(closeBtn);
}

void ThemeAndBgDialog::ClickCloseBtn(MButton& btn) {
  btn.SetInteractable(false);
  // Loads still pending for the list are dropped along with it.
  AsyncLoadMgr::I().ReleaseAll();
  TrackClose();
  Close(cback);
}

void ThemeAndBgDialog::Jump() {
  closeBtn->SetInteractable(false);
  // Here the caller's callback runs before the close, not after it as with the button, so it
  // precedes the change of scene.
  cback();
  TrackClose();
  // The flag is copied, so the lambda does not need the dialog when it runs.
  Close([jump = isCanJump] {
    if (jump) Global::GoGameLevel("MainScene");
  });
}

void ThemeAndBgDialog::TrackClose() {
  SDKAnalytics::I().Track("Theme_Close").Add("UseScene", Global::pBg->SelectedId()).Send(false);
}

}  // namespace ThemeAndBg

REGISTER_COMPONENT(ThemeAndBg::ThemeAndBgDialog, DialogBase, closeBtn, isCanEsc, ClickCloseBtn);

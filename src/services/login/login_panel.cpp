/*
 * Lets the player pick Facebook or Google and hands the choice to OwnServerLogin, whose final
 * result goes to DBMgr::LoginFinish. Each tap closes the dialog first, so the rest of the sign-in
 * runs without this panel. Without a network nothing is started and a tip is shown after a short
 * wait.
 */
#include "services/login/login_panel.h"

#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/helper.h"
#include "services/analytics/sdk_analytics.h"
#include "services/cloud/sdk_firebase_auth.h"
#include "services/login/own_server_login.h"

namespace LoginAndFireStore {

using Authentication::PlatformType;

// The Apple button stays hidden and gets no handler.
void LoginPanel::OnStart() {
  btnGoogle->node().SetActive(false);
  btnApple->node().SetActive(false);
  btnFaceBook->onClick.Add(
      Owned([this](MButton& button) { ClickLogin(button, PlatformType::Facebook); }));
  btnGoogle->node().SetActive(true);
  btnGoogle->onClick.Add(
      Owned([this](MButton& button) { ClickLogin(button, PlatformType::Google); }));
  DialogShow::OnStart();
}

void LoginPanel::ClickLogin(MButton& button, PlatformType platform) {
  // Disabled before closing, so a second tap cannot start the login again.
  button.SetInteractable(false);
  Close();
  if (!Util::Helper::IsNetworkReachability()) {
    SceneMgr::OpenWaiting(3, 0, [] { Global::CreateTipDialog("Language133"); });
    return;
  }
  // The present cloud user is signed out before the new login starts.
  SdkFirebaseAuth::SignOut(true);
  // The explicit LoginCallback type picks the overload that also exchanges the token at the
  // account server.
  Authentication::OwnServerLogin::Instance().Login(
      platform,
      Authentication::OwnServerLogin::LoginCallback(
          [](PlatformType type, int ok, const std::optional<Authentication::ServerInfo>& answer,
             const std::string& token) { DBMgr::I().LoginFinish(type, ok, answer, token); }),
      nullptr);
  // Sent as soon as Login returns, so it records the choice and not the outcome. A MaxLevel of 4
  // is reported as level 5.
  SDKAnalytics::I()
      .Track("LogIn_choose")
      .Add("LogInType", platform == PlatformType::Facebook ? "facebook" : "google")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .IsNew()
      .Send(false);
}

}  // namespace LoginAndFireStore

REGISTER_COMPONENT(LoginAndFireStore::LoginPanel, DialogShow, pDialog, btnFaceBook, btnGoogle,
                   btnApple);

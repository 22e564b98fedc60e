/*
 * Runs a sign-in in two legs: the activity gives a platform token, then the account server
 * exchanges it for the game's user. The four-step path is Login, OnToken, OnAnswer and Finish, and
 * a platform failure skips OnAnswer. cType names the platform under way and serves as the busy
 * lock, from Login until Finish sets it back to None. openMask(true) at the start is matched by
 * one openMask(false) on either path.
 */
#include "services/login/own_server_login.h"

#include "engine/scene/register.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "platform/device.h"
#include "platform/json_record.h"
#include "services/login/auth_http_mgr.h"
#include "services/login/sdk_login.h"
#include "services/service_settings.h"
#include "standins/bridge/bridge.h"

namespace Authentication {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
std::string Lower(PlatformType type) {
  std::string name = EnumName(type);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

/// None for an answer that does not read.
std::optional<ServerInfo> ReadAnswer(const std::string& text) {
  // Parsing and conversion share the try, so broken JSON and a JsonError from a wrong shape both
  // end as none.
  try {
    return FromJson<ServerInfo>(Json::Parse(text));
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("Request own server: an unreadable answer: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace

std::string LoginCfg::ownServerUrl() { return ServiceSettings::Text("accountServerUrl"); }
std::string LoginCfg::ownDataUrl() { return ServiceSettings::Text("dataServerUrl"); }

// Sits on the bridge's "LoginManager" node, where OnCreate also puts the listener that hears the
// activity's answer.
OwnServerLogin& OwnServerLogin::Instance() {
  return standins::Bridge::ReceiverNode("LoginManager").GetOrAdd<OwnServerLogin>();
}

void OwnServerLogin::OnCreate() {
  httpMgr = node().GetOrAdd<HttpMgr>();
  sdkLogin = node().GetOrAdd<SdkLogin>();
  sdkLoginListener = node().GetOrAdd<SdkLoginListener>();
  cType = PlatformType::None;
}

void OwnServerLogin::Login(PlatformType type, LoginCallback callback, const void* siwa) {
  // An ignored call leaves the running sign-in untouched, and its own callback is never called.
  if (cType != PlatformType::None) return;
  openMask(true);
  onLoginCallback = std::move(callback);
  cType = type;
  sPlatformToken.clear();
  // Wrapping the lambda as FinishedCallback selects the platform-only overload below; otherwise
  // the two Login names differ only in this argument.
  Login(type, FinishedCallback(Owned([this](bool success, PlatformType, std::string token) {
          OnToken(success, token);
        })),
        siwa);
}

void OwnServerLogin::Login(PlatformType type, FinishedCallback onFinished, const void*) {
  // Set before asking, because the answer arrives through this one slot. A later call replaces it,
  // and this overload does not look at cType. When nothing could be asked, the failure is posted,
  // so the caller has returned before its callback runs.
  sdkLoginListener->onFinished = onFinished;
  const bool asked = type == PlatformType::Google     ? sdkLogin->GoogleLogin()
                     : type == PlatformType::Facebook ? sdkLogin->FacebookLogin()
                                                      : false;
  // Without an activity to ask, or for Apple here, no answer would ever come.
  if (!asked) Device::Get().Post([onFinished, type] { onFinished(false, type, ""); });
}

void OwnServerLogin::OnToken(bool success, const std::string& token) {
  // A failed or cancelled platform login ends quietly with 0 and no tip, unlike a failure at the
  // server.
  if (!success) {
    openMask(false);
    return Finish(0, std::nullopt, "");
  }
  sPlatformToken = token;
  HttpMgr::Fields form;
  form.Append("grant_type", "external");
  form.Append("scope", "all.full_access");
  form.Append("client_id", ServiceSettings::Text("loginClientId"));
  form.Append("client_secret", ServiceSettings::Text("loginClientSecret"));
  form.Append("external_token", token);
  // Read from cType, which therefore has to stay set until the exchange is over.
  form.Append("provider", Lower(cType));
  httpMgr->Post(LoginCfg::ownServerUrl() + "/connect/token",
                {{"Content-Type", "application/x-www-form-urlencoded"}}, form,
                Owned(&OwnServerLogin::OnAnswer));
}

// None stands for a failed request. Text that cannot be read ends the same way for the player, but
// still passes the platform token on.
void OwnServerLogin::OnAnswer(const std::optional<std::string>& response) {
  openMask(false);
  std::optional<ServerInfo> answer = response ? ReadAnswer(*response) : std::nullopt;
  if (answer && answer->code != 1)
    Log::Error(fmt::format("Request own server code:{} error:{}", answer->code, answer->msg));
  // The name comes from storage, where SdkLoginListener put it when the activity sent one.
  if (answer && cType == PlatformType::Apple && answer->data && answer->data->user)
    answer->data->user->DisplayName = StorageMgr::GetString("Apple_user_displayName");
  // Code 1 alone is not enough: an answer with code 1 but no user shows the tip and finishes with
  // 0.
  const bool accepted = answer && answer->code == 1 && answer->data && answer->data->user;
  // The player asked to sign in and the server's side failed: say so.
  if (!accepted) Global::CreateTipDialog("Language133");
  // The conditional makes a copy of sPlatformToken, so a new Login inside the callback may clear
  // the field without changing the token being delivered.
  Finish(accepted ? 1 : 0, answer, response ? sPlatformToken : "");
}

void OwnServerLogin::Finish(int ok, const std::optional<ServerInfo>& answer,
                            const std::string& token) {
  // Both the lock and the callback are emptied before the call, so the callback may start another
  // sign-in at once and cannot be called twice.
  const PlatformType platform = std::exchange(cType, PlatformType::None);
  std::exchange(onLoginCallback, {})(platform, ok, answer, token);
}

}  // namespace Authentication

/*
 * Forwards events, purchases and login requests to the social SDK, and routes its two kinds of
 * answer back. Login and getUserInfo each store a callback in a static delegate before calling
 * out; OnMessage later calls the matching one.
 */
#include "services/sdk/facebook_sdk.h"

namespace {

BridgeValue CallSdk(const std::string& method, BridgeArgs args = {}) {
  return standins::Bridge::Call(FacebookSDK::kClass, method, std::move(args));
}

}  // namespace

void FacebookSDK::Initialize() {
  CreateAnswerObject<FacebookSDK>("FacebookSDK");
  CallSdk("initialize");
}

void FacebookSDK::LogAppEvent(const std::string& name) { CallSdk("logAppEvent", {name}); }

void FacebookSDK::LogAppEvent(const std::string& name, const Json::Object& properties) {
  CallSdk("logAppEvent", {name, NativeInvoke::ConvertDictionaryToJsonObject(properties)});
}

// The overloads share one method name across the bridge and differ only in their arguments: name,
// name and properties, or name, value and properties.
void FacebookSDK::LogAppEvent(const std::string& name, double valueToSum,
                              const Json::Object& properties) {
  CallSdk("logAppEvent",
          {name, valueToSum, NativeInvoke::ConvertDictionaryToJsonObject(properties)});
}

void FacebookSDK::LogPurchase(double amount, const std::string& currency,
                              const Json::Object& properties) {
  // Written without the locale's decimal comma.
  CallSdk("logPurchase", {fmt::format("{}", amount), currency,
                          NativeInvoke::ConvertDictionaryToJsonObject(properties)});
}

void FacebookSDK::Login(Action<std::string> callback) {
  // There is one slot, so a second login before the first is answered replaces the earlier
  // callback.
  OnComplateLoginDelegate = std::move(callback);
  CallSdk("login");
}

void FacebookSDK::getUserInfo(Action<FBUserInfo> callback) {
  OnComplateUserInfoDelegate = std::move(callback);
  CallSdk("getUserInfo");
}

std::string FacebookSDK::GetUserID() { return standins::AsText(CallSdk("getUserID")); }
void FacebookSDK::AutoLogin() { CallSdk("autoLogin"); }
void FacebookSDK::Logout() { CallSdk("logout"); }

void FacebookSDK::OnMessage(const std::string& method, const std::string& payload) {
  // The delegate is not cleared, so a further answer calls the same callback again.
  if (method == "OnComplateLogin") return OnComplateLoginDelegate(payload);
  if (method == "OnGetUserInfo") {
    // An unreadable answer is logged by ReadAnswer and the callback is not called.
    if (const auto info = ReadAnswer<FBUserInfo>("FacebookSDK", payload))
      OnComplateUserInfoDelegate(*info);
    return;
  }
  Log::Warning("FacebookSDK: unknown message " + method);
}

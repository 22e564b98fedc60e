/*
 * Runs cloud sign-ins whose answers arrive later. Each sign-in files its callback under a fresh
 * key and sends that key with the token; OnMessage takes the callback back out by the key in the
 * answer.
 */
#include "services/sdk/fire_auth_sdk.h"

#include "services/sdk/keyed_answer.h"

FireAuthSDK& FireAuthSDK::I() { return CreateAnswerObject<FireAuthSDK>("FireAuthSDK"); }

void FireAuthSDK::Initialize() { standins::Bridge::Call(kClass, "initialize"); }

std::optional<FireAuthUserInfo> FireAuthSDK::GetUserInfo() {
  const std::string text = standins::AsText(standins::Bridge::Call(kClass, "GetUserInfo"));
  // Empty text means no user, and is caught here so that it is not parsed and logged as
  // unreadable.
  if (text.empty()) return std::nullopt;
  return ReadAnswer<FireAuthUserInfo>("FireAuthSDK", text);
}

void FireAuthSDK::SignOut() { standins::Bridge::Call(kClass, "SignOut"); }

void FireAuthSDK::SignInFacebook(const std::string& token, Action<bool> callback) {
  _signIn("SignInFacebook", "FaceBook_{}", token, std::move(callback));
}

void FireAuthSDK::SignInGoogle(const std::string& token, Action<bool> callback) {
  _signIn("SignInGoogle", "Google_{}", token, std::move(callback));
}

void FireAuthSDK::SignInApple(const std::string&, const std::string&, Action<bool>) {}

void FireAuthSDK::_signIn(const std::string& method, const std::string& keyFormat,
                          const std::string& token, Action<bool> callback) {
  // Both providers share the counter, so a Facebook sign-in followed by a Google one gives
  // "FaceBook_1" and "Google_2".
  const std::string key = fmt::format(fmt::runtime(keyFormat), ++_nSignInComplete);
  _onSignInCompleteDelegate[key] = std::move(callback);
  standins::Bridge::Call(kClass, method, {token, key});
}

void FireAuthSDK::OnMessage(const std::string& method, const std::string& payload) {
  if (method != "OnSignInComplete") {
    Log::Warning("FireAuthSDK: unknown message " + method);
    return;
  }
  const std::optional<KeyedAnswer> answer = ReadAnswer<KeyedAnswer>("FireAuthSDK", payload);
  // An unreadable answer fails every waiting sign-in with false.
  const auto callback = TakeAnswered(_onSignInCompleteDelegate, answer,
                                     [](const Action<bool>& waiting) { waiting(false); });
  // A callback comes back only when the answer was read, so `answer` holds a value here.
  if (callback) (*callback)(answer->code == "succ");
}

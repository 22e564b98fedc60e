/*
 * Static calls go out to the social SDK, and answers to Login and getUserInfo return through
 * OnMessage into the two static delegates.
 */
#pragma once

#include <string>

#include "services/sdk/native_invoke.h"
#include "services/sdk/sdk_records.h"

/// The SDK layer's social network: its event log, and a login that the game does not use.
class FacebookSDK final : public standins::BridgeReceiver {
 public:
  static constexpr const char* kClass = "com.quendro.sdk.facebook.FacebookSDK";

  static void Initialize();
  static void LogAppEvent(const std::string& name);
  static void LogAppEvent(const std::string& name, const Json::Object& properties);
  static void LogAppEvent(const std::string& name, double valueToSum,
                          const Json::Object& properties);
  static void LogPurchase(double amount, const std::string& currency,
                          const Json::Object& properties);

  static void Login(Action<std::string> callback);
  static void getUserInfo(Action<FBUserInfo> callback);
  // Returned directly from the bridge call, while getUserInfo gets its answer later through a
  // message.
  static std::string GetUserID();
  static void AutoLogin();
  static void Logout();

  void OnMessage(const std::string& method, const std::string& payload) override;

  // Login and getUserInfo overwrite these on every call, and an answer leaves them set.
  static inline Action<std::string> OnComplateLoginDelegate;
  static inline Action<FBUserInfo> OnComplateUserInfoDelegate;
};

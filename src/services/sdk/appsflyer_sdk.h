#pragma once

#include <string>

#include "services/sdk/native_invoke.h"

/// What the attribution service reports about how the app was installed and opened.
class AppsflyerConversionDelegate {
 public:
  virtual void OnConversionDataSuccess(const std::string& text) = 0;
  virtual void OnConversionDataFail(const std::string& text) = 0;
  virtual void OnAppOpenAttribution(const std::string& text) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& text) = 0;

 protected:
  ~AppsflyerConversionDelegate() = default;
};

/// The SDK layer's attribution service. Events are fire-and-forget.
class AppsflyerSDK final : public standins::BridgeReceiver {
 public:
  static constexpr const char* kClass = "com.quendro.sdk.appsflyer.AppsflyerSDK";

  /// `conversion` must live for the whole run.
  static void Initialize(AppsflyerConversionDelegate* conversion);
  static void SetCustomerUserId(const std::string& id);
  static void SendEvent(const std::string& name, const Json::Object& values);

  void OnMessage(const std::string& method, const std::string& payload) override;

 private:
  static inline AppsflyerConversionDelegate* _conversionDelegate = nullptr;
};

#pragma once

#include <string>

#include "services/sdk/native_invoke.h"

/// The SDK layer's product analytics. Every call is fire-and-forget.
class ThinkingAnalyticsSDK final {
 public:
  static constexpr const char* kClass = "com.quendro.sdk.thinkingAnalytics.ThinkingAnalyticsSDK";

  /// With the app key and server of the settings; then names the device and tracks the app's own
  /// events.
  static void Initialize();
  static void Identify(const std::string& id);
  static void EnableAutoTrack();
  static void TimeEvent(const std::string& name);
  /// Without properties a null object goes across.
  static void Track(const std::string& name, const Json::Object* properties = nullptr);
  static void UserSet(const Json::Object& properties);
  static void UserSetOnce(const Json::Object& properties);
  static void UserAdd(const Json::Object& properties);
  static void UserAdd(const std::string& property, Json value);
  static void SetSuperProperties(const Json::Object& properties);
};

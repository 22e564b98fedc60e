/*
 * A set of static calls with no receiver, so nothing the SDK might answer comes back through this
 * class.
 */
#pragma once

#include <string>

#include "services/sdk/native_invoke.h"

/// The SDK layer's cloud analytics. Every call is fire-and-forget.
class FirebaseSDK final {
 public:
  static constexpr const char* kClass = "com.quendro.sdk.firebase.FirebaseSDK";

  static void Initialize();
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void LogEvent(const std::string& name, const Json::Object& values);
  static void LogCrashCustomKey(const std::string& key, const std::string& stack);
};

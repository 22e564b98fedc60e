/*
 * Passes user properties, events and crash notes straight to the cloud analytics SDK; it keeps no
 * state and ignores what the bridge returns.
 */
#include "services/sdk/firebase_sdk.h"

void FirebaseSDK::Initialize() { standins::Bridge::Call(kClass, "initialize"); }

void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& value) {
  standins::Bridge::Call(kClass, "setUserProperty", {name, value});
}

void FirebaseSDK::LogEvent(const std::string& name, const Json::Object& values) {
  standins::Bridge::Call(kClass, "logEvent",
                         {name, NativeInvoke::ConvertDictionaryToJsonObject(values)});
}

void FirebaseSDK::LogCrashCustomKey(const std::string& key, const std::string& stack) {
  standins::Bridge::Call(kClass, "logCrash", {key, stack});
}

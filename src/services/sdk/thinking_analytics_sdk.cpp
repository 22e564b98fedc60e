/*
 * Forwards events and user properties to the product analytics SDK, one bridge call each, with no
 * state kept here. Initialize sends the settings first, then the device id, then turns on
 * automatic tracking.
 */
#include "services/sdk/thinking_analytics_sdk.h"

#include "platform/facts.h"
#include "services/service_settings.h"

namespace {

void CallSdk(const std::string& method, BridgeArgs args = {}) {
  standins::Bridge::Call(ThinkingAnalyticsSDK::kClass, method, std::move(args));
}

}  // namespace

void ThinkingAnalyticsSDK::Initialize() {
  // Both settings are read at this moment, so an override made with ServiceSettings::Set later has
  // no effect on this call.
  CallSdk("initialize", {ServiceSettings::Text("thinkingAnalyticsAppKey"),
                         ServiceSettings::Text("thinkingAnalyticsServerUrl")});
  Identify(Facts::DeviceId());
  // Comes after Identify, so the device id has been sent before automatic tracking is turned on.
  EnableAutoTrack();
}

void ThinkingAnalyticsSDK::Identify(const std::string& id) { CallSdk("identify", {id}); }
void ThinkingAnalyticsSDK::EnableAutoTrack() { CallSdk("enableAutoTrack"); }
void ThinkingAnalyticsSDK::TimeEvent(const std::string& name) { CallSdk("timeEvent", {name}); }

void ThinkingAnalyticsSDK::Track(const std::string& name, const Json::Object* properties) {
  // The pointer overload is used, so a null `properties` crosses as a null object and not as an
  // empty one.
  CallSdk("track", {name, NativeInvoke::ConvertDictionaryToJsonObject(properties)});
}

void ThinkingAnalyticsSDK::UserSet(const Json::Object& properties) {
  CallSdk("userSet", {NativeInvoke::ConvertDictionaryToJsonObject(properties)});
}

void ThinkingAnalyticsSDK::UserSetOnce(const Json::Object& properties) {
  CallSdk("userSetOnce", {NativeInvoke::ConvertDictionaryToJsonObject(properties)});
}

void ThinkingAnalyticsSDK::UserAdd(const Json::Object& properties) {
  CallSdk("userAdd", {NativeInvoke::ConvertDictionaryToJsonObject(properties)});
}

void ThinkingAnalyticsSDK::UserAdd(const std::string& property, Json value) {
  // Wraps the single pair in an object, so `property` "coins" with 5 is sent as {"coins": 5}.
  UserAdd(Json::Object{{property, std::move(value)}});
}

void ThinkingAnalyticsSDK::SetSuperProperties(const Json::Object& properties) {
  CallSdk("setSuperProperties", {NativeInvoke::ConvertDictionaryToJsonObject(properties)});
}

/*
 * Starts the attribution SDK, sends it events and passes its answers to the single delegate given
 * at the start. That delegate is static, so the receiver object itself holds no state.
 */
#include "services/sdk/appsflyer_sdk.h"

#include "platform/facts.h"
#include "services/service_settings.h"

void AppsflyerSDK::Initialize(AppsflyerConversionDelegate* conversion) {
  // Set before the receiver is made and the SDK starts, because OnMessage drops whatever arrives
  // while it is null.
  _conversionDelegate = conversion;
  CreateAnswerObject<AppsflyerSDK>("AppsflyerSDK");
  // The device id crosses before "initialize", so the SDK has it when it starts.
  SetCustomerUserId(Facts::DeviceId());
  standins::Bridge::Call(kClass, "initialize", {ServiceSettings::Text("appsflyerAppKey")});
}

void AppsflyerSDK::SetCustomerUserId(const std::string& id) {
  standins::Bridge::Call(kClass, "setCustomerUserId", {id});
}

void AppsflyerSDK::SendEvent(const std::string& name, const Json::Object& values) {
  standins::Bridge::Call(kClass, "sendEvent",
                         {name, NativeInvoke::ConvertDictionaryToJsonObject(values)});
}

void AppsflyerSDK::OnMessage(const std::string& method, const std::string& payload) {
  AppsflyerConversionDelegate* delegate = _conversionDelegate;
  if (!delegate) return;
  if (method == "OnConversionDataSuccess") return delegate->OnConversionDataSuccess(payload);
  if (method == "OnConversionDataFail") return delegate->OnConversionDataFail(payload);
  if (method == "OnAppOpenAttribution") return delegate->OnAppOpenAttribution(payload);
  if (method == "OnAppOpenAttributionFailure")
    return delegate->OnAppOpenAttributionFailure(payload);
  Log::Warning("AppsflyerSDK: unknown message " + method);
}

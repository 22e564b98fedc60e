/*
 * Wraps calls to the app's activity so that each one first checks the activity exists and
 * otherwise gives a fixed fallback. getActivityJavaObject is that check, and it also fills
 * _activity, so it has to run before any Bridge::Call here.
 */
#include "services/login/sdk_native_utils.h"

#include "engine/scene/register.h"
#include "services/service_settings.h"
#include "standins/bridge/bridge.h"

void SdkNativeUtils::OnCreate() {
  if (!instance) instance = *this;
}

bool SdkNativeUtils::getActivityJavaObject() {
  // The class name is read from the settings until it is not empty, then kept; its presence is
  // asked anew each time.
  if (_activity.empty()) _activity = ServiceSettings::Text("mainActivityClass");
  return standins::Bridge::Has(_activity);
}

int SdkNativeUtils::Android_hasPermission() {
  if (!getActivityJavaObject()) return -1;
  const standins::BridgeValue granted = standins::Bridge::Call(
      _activity, "hasPermission", {std::string("android.permission.WRITE_EXTERNAL_STORAGE")});
  // A refusal and a missing activity both give -1, so callers cannot tell them apart.
  return standins::AsFlag(granted) ? 1 : -1;
}

int SdkNativeUtils::Android_GetStoragePermissions() {
  if (!getActivityJavaObject()) return -1;
  // The second argument is the fallback, the same -1 as without an activity.
  return standins::AsInt(standins::Bridge::Call(_activity, "GetStoragePermissions"), -1);
}

void SdkNativeUtils::Android_ScanFile(const std::string& path) {
  if (getActivityJavaObject()) standins::Bridge::Call(_activity, "ScanFile", {path});
}

std::string SdkNativeUtils::Android_getPicturesPath() {
  if (!getActivityJavaObject()) return "";
  return standins::AsText(standins::Bridge::Call(_activity, "getPicturesPath"));
}

REGISTER_COMPONENT(SdkNativeUtils, Component);

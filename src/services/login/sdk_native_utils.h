#pragma once

#include <string>

#include "framework/prelude.h"

/// The app activity's own utilities. Nothing in the game asks for them today.
class SdkNativeUtils final : public Component {
 public:
  static inline Ref<SdkNativeUtils> instance;

  /// Whether the app has an activity to ask.
  bool getActivityJavaObject();
  /// 1 when the app may write to shared storage, else -1 (also without an activity).
  int Android_hasPermission();
  int Android_GetStoragePermissions();
  void Android_ScanFile(const std::string& path);
  std::string Android_getPicturesPath();
  int Ios_Version() { return 0; }
  void IAPCall(const std::string& /*text*/) {}

  void setCallback(Action<std::string> callback) { _callback = std::move(callback); }
  void clearCallback() { _callback = {}; }
  bool isCallNull() const { return !_callback; }

 protected:
  void OnCreate() override;

 private:
  std::string _activity;
  Action<std::string> _callback;
};

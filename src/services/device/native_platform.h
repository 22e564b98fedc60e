#pragma once

#include <memory>
#include <string>

#include "services/sdk/native_invoke.h"

namespace NativePlatform {

/// What the native platform class offers.
class IHelper {
 public:
  virtual ~IHelper() = default;
  virtual std::string GetCountryCode() = 0;
  virtual void Quit() = 0;
};

class AndroidAgent final : public IHelper {
 public:
  static constexpr const char* kClass = "com.native_platform.bridge.HelperAndroidBridge";

  std::string GetCountryCode() override;
  void Quit() override;
};

/// The device's country and quitting the app.
class Helper final : public standins::BridgeReceiver {
 public:
  /// Once per run: the persistent object "PlatformHelper".
  static void Init();
  static std::string GetCountryCode();
  static void Quit();

  void CallBack(const std::string& /*text*/) {}
  void OnMessage(const std::string& method, const std::string& payload) override;

 private:
  static inline Ref<Helper> _instance;
  static inline std::unique_ptr<IHelper> _platform;
};

}  // namespace NativePlatform

class NativePlatformMgr final {
 public:
  static void Init() { NativePlatform::Helper::Init(); }
};

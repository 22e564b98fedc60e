#pragma once

#include <string>

#include "services/sdk/native_invoke.h"

struct QDUtilsDelegate {
  /// The answer to the tracking-permission question; the loading screen sets it.
  Action<std::string> OnATTTrackDelegate;
};

/// Receives the answer to the tracking-permission question.
class QDUtils final : public standins::BridgeReceiver {
 public:
  static inline QDUtilsDelegate Delegate;

  /// Makes the answer object; nothing is called.
  static void Initialize();

  void OnMessage(const std::string& method, const std::string& payload) override;
};

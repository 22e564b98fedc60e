#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standins/bridge/bridge.h"

namespace standins {

/// How a stand-in answers its next requests, for tests to choose.
enum class Outcome {
  Accept,
  /// The service says no.
  Refuse,
  /// The player backs out.
  Cancel,
};

/// The argument at `index` as text, or empty.
std::string ArgText(const BridgeArgs& args, size_t index);
/// The JSON object at `index`; an empty object for a null or anything else.
std::string ArgObject(const BridgeArgs& args, size_t index);

/// A stand-in's answers on their way back. While `late` is set they wait for Release.
class ScriptedAnswers {
 public:
  bool late = false;

  void Send(const std::string& object, const std::string& method, const std::string& payload);
  /// Sends what waits, in order.
  void Release();
  int Waiting() const { return static_cast<int>(held_.size()); }

 private:
  struct Held {
    std::string object, method, payload;
  };
  std::vector<Held> held_;
};

}  // namespace standins

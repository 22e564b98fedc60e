#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

// The seam between the game and the phone's own classes. On a phone these are the SDK layer and
// the app's activity; on the desktop they are the stand-ins of this folder.

namespace standins {

/// An `org.json.JSONObject` built from JSON text.
struct JsonObjectArg {
  std::string text;
  bool operator==(const JsonObjectArg&) const = default;
};

/// A boxed argument or result. The first alternative is a null.
using BridgeValue =
    std::variant<std::monostate, bool, int, int64_t, double, std::string, JsonObjectArg>;
using BridgeArgs = std::vector<BridgeValue>;

/// One call as it crossed, for tests.
struct BridgeCall {
  std::string className;
  std::string method;
  BridgeArgs args;
};

/// The phone's side of one class: the object that its static "getInstance" gives (or, for the
/// activity, its static "instance").
class PhoneClass {
 public:
  virtual ~PhoneClass() = default;
  /// A method that the class does not have answers null.
  virtual BridgeValue Call(const std::string& method, const BridgeArgs& args) = 0;
};

/// A persistent object that takes messages from the phone's side. Its node is named after it and
/// lives outside every screen.
class BridgeReceiver : public engine::Component {
 public:
  /// A payload that does not read is logged and dropped here.
  virtual void OnMessage(const std::string& method, const std::string& payload) = 0;
};

namespace Bridge {

/// Makes a class reachable by its fully qualified name; the stand-ins do so before `main`.
void Provide(const std::string& className, PhoneClass& (*instance)());
/// Whether the phone has the class.
bool Has(const std::string& className);
/// Calls the method on the class's instance. A class that the phone lacks answers null.
BridgeValue Call(const std::string& className, const std::string& method, BridgeArgs args = {});

/// Queues a message for the receiver named `object`; it arrives at the start of the next frame.
/// One for an object or method that nobody receives is logged and dropped.
void Send(std::string object, std::string method, std::string payload);
/// The node of a receiver: made under the stage's root when it is missing.
engine::Node& ReceiverNode(const std::string& object);

/// The latest calls, oldest first; a long run keeps only the last few thousand.
const std::vector<BridgeCall>& Calls();
/// The calls of one class and method, oldest first.
std::vector<BridgeCall> CallsOf(const std::string& className, const std::string& method);
void ForgetCalls();

}  // namespace Bridge

/// Text and flag results, read leniently: a null or a value of another kind gives the default.
std::string AsText(const BridgeValue& value);
bool AsFlag(const BridgeValue& value);
int AsInt(const BridgeValue& value, int fallback = 0);

}  // namespace standins

/// At file scope in the stand-in's source: `PROVIDE_PHONE_CLASS("com.x.Y", AdvertStandIn);`, for a
/// class with a static `I()`.
#define PROVIDE_PHONE_CLASS(name, Type)                                                   \
  [[maybe_unused]] static const bool kProvided##Type = [] {                               \
    standins::Bridge::Provide(name, []() -> standins::PhoneClass& { return Type::I(); }); \
    return true;                                                                          \
  }()

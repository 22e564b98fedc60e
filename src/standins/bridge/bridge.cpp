#include "standins/bridge/bridge.h"

#include <map>

#include "engine/scene/stage.h"
#include "platform/device.h"
#include "platform/log.h"

namespace standins {
namespace {

constexpr size_t kKeptCalls = 4096;

std::map<std::string, PhoneClass& (*)()>& Classes() {
  static std::map<std::string, PhoneClass& (*)()> classes;
  return classes;
}

std::vector<BridgeCall>& Recorded() {
  static std::vector<BridgeCall> calls;
  return calls;
}

void Deliver(const std::string& object, const std::string& method, const std::string& payload) {
  engine::Node* node = nullptr;
  for (engine::Node* child : engine::Stage::Get().root().Children())
    if (child->name == object) node = child;
  auto* receiver = node ? node->Get<BridgeReceiver>() : nullptr;
  if (!receiver) {
    platform::Log::Warning(fmt::format("Bridge: no receiver {} for {}", object, method));
    return;
  }
  platform::Guarded("Bridge message " + object + "." + method,
                    [&] { receiver->OnMessage(method, payload); });
}

}  // namespace

namespace Bridge {

void Provide(const std::string& className, PhoneClass& (*instance)()) {
  Classes()[className] = instance;
}

bool Has(const std::string& className) { return Classes().contains(className); }

BridgeValue Call(const std::string& className, const std::string& method, BridgeArgs args) {
  std::vector<BridgeCall>& calls = Recorded();
  if (calls.size() >= kKeptCalls) calls.erase(calls.begin(), calls.begin() + kKeptCalls / 2);
  calls.push_back({className, method, args});
  const auto found = Classes().find(className);
  if (found == Classes().end()) {
    platform::Log::Warning(fmt::format("Bridge: the phone has no class {}", className));
    return {};
  }
  return found->second().Call(method, args);
}

void Send(std::string object, std::string method, std::string payload) {
  platform::Device::Get().Post(
      [object = std::move(object), method = std::move(method), payload = std::move(payload)] {
        Deliver(object, method, payload);
      });
}

engine::Node& ReceiverNode(const std::string& object) {
  engine::Node& root = engine::Stage::Get().root();
  for (engine::Node* child : root.Children())
    if (child->name == object) return *child;
  engine::Node& node = root.AddChild(object);
  node.SetSize({0, 0});
  return node;
}

const std::vector<BridgeCall>& Calls() { return Recorded(); }

std::vector<BridgeCall> CallsOf(const std::string& className, const std::string& method) {
  std::vector<BridgeCall> found;
  for (const BridgeCall& call : Recorded())
    if (call.className == className && call.method == method) found.push_back(call);
  return found;
}

void ForgetCalls() { Recorded().clear(); }

}  // namespace Bridge

std::string AsText(const BridgeValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : "";
}

bool AsFlag(const BridgeValue& value) {
  const auto* flag = std::get_if<bool>(&value);
  return flag && *flag;
}

int AsInt(const BridgeValue& value, int fallback) {
  const auto* number = std::get_if<int>(&value);
  return number ? *number : fallback;
}

}  // namespace standins

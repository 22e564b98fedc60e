#include "standins/bridge/scripted_answers.h"

namespace standins {

std::string ArgText(const BridgeArgs& args, size_t index) {
  return index < args.size() ? AsText(args[index]) : "";
}

std::string ArgObject(const BridgeArgs& args, size_t index) {
  const auto* object = index < args.size() ? std::get_if<JsonObjectArg>(&args[index]) : nullptr;
  return object ? object->text : "{}";
}

void ScriptedAnswers::Send(const std::string& object, const std::string& method,
                           const std::string& payload) {
  if (late)
    held_.push_back({object, method, payload});
  else
    Bridge::Send(object, method, payload);
}

void ScriptedAnswers::Release() {
  for (Held& held : std::exchange(held_, {}))
    Bridge::Send(std::move(held.object), std::move(held.method), std::move(held.payload));
}

}  // namespace standins

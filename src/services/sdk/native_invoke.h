#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/json.h"
#include "platform/json_record.h"
#include "standins/bridge/bridge.h"

using standins::BridgeArgs;
using standins::BridgeValue;

/// Calls into the SDK layer's classes, each reached through its static "getInstance".
class NativeInvoke final : public standins::BridgeReceiver {
 public:
  /// The empty persistent object "NativeInvoke".
  static void Initialize();
  /// Null for no dictionary; else an `org.json.JSONObject` of it.
  static BridgeValue ConvertDictionaryToJsonObject(const Json::Object* dictionary);
  static BridgeValue ConvertDictionaryToJsonObject(const Json::Object& dictionary) {
    return ConvertDictionaryToJsonObject(&dictionary);
  }

  void OnMessage(const std::string& /*method*/, const std::string& /*payload*/) override {}
};

/// Makes the persistent object `name` with the receiver T on it, once.
template <class T>
T& CreateAnswerObject(const std::string& name) {
  return standins::Bridge::ReceiverNode(name).GetOrAdd<T>();
}

/// Reads an answer as the record T; logs and gives none when it does not read.
template <class T>
std::optional<T> ReadAnswer(const std::string& where, const std::string& payload) {
  try {
    return FromJson<T>(Json::Parse(payload));
  } catch (const JsonError& error) {
    Log::Warning(fmt::format("{}: unreadable answer: {}", where, error.what()));
    return std::nullopt;
  }
}

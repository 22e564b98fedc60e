/*
 * Makes the plain bridge receiver and turns dictionaries into JSON object arguments for the SDK
 * wrappers.
 */
#include "services/sdk/native_invoke.h"

void NativeInvoke::Initialize() { CreateAnswerObject<NativeInvoke>("NativeInvoke"); }

BridgeValue NativeInvoke::ConvertDictionaryToJsonObject(const Json::Object* dictionary) {
  if (!dictionary) return {};
  try {
    return standins::JsonObjectArg{Json(*dictionary).Dump()};
  } catch (const std::exception& error) {
    // A dictionary that cannot be written goes across as null, and the call itself still happens.
    Log::Error(fmt::format("ThinkingAnalytics: unexpected exception: {}", error.what()));
    return {};
  }
}

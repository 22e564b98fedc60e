/*
 * Sends document requests to the cloud store and matches the later answers to their callbacks.
 * Updates, writes and reads each have their own counter and map of waiting callbacks. A request
 * files its callback under a new key before calling out, and OnMessage chooses the map by the
 * message name.
 */
#include "services/sdk/firestore_sdk.h"

#include "services/sdk/keyed_answer.h"

FirestoreSDK& FirestoreSDK::I() { return CreateAnswerObject<FirestoreSDK>("FirestoreSDK"); }

void FirestoreSDK::Initialize() { standins::Bridge::Call(kClass, "initialize"); }

std::string FirestoreSDK::Key(const std::string& table, const std::string& doc, int& counter) {
  // The counter keeps repeated requests for one document apart: table "users" and doc "7" give
  // "users_7_1", then "users_7_2".
  return fmt::format("{}_{}_{}", table, doc, ++counter);
}

void FirestoreSDK::UpdateDoc(const std::string& table, const std::string& doc,
                             const Json::Object& values, Action<bool> callback) {
  const std::string key = Key(table, doc, _nUpdateComplete);
  _onUpdateCompleteDelegate[key] = std::move(callback);
  standins::Bridge::Call(kClass, "UpdateDoc",
                         {table, doc, NativeInvoke::ConvertDictionaryToJsonObject(values), key});
}

void FirestoreSDK::WriteDoc(const std::string& table, const std::string& doc,
                            const Json::Object& values, Action<bool> callback) {
  const std::string key = Key(table, doc, _nWriteComplete);
  _onWriteCompleteDelegate[key] = std::move(callback);
  standins::Bridge::Call(kClass, "WriteDoc",
                         {table, doc, NativeInvoke::ConvertDictionaryToJsonObject(values), key});
}

void FirestoreSDK::ReadDoc(const std::string& table, const std::string& doc,
                           ReadCallback callback) {
  const std::string key = Key(table, doc, _nReadComplete);
  _onReadCompleteDelegate[key] = std::move(callback);
  standins::Bridge::Call(kClass, "ReadDoc", {table, doc, key});
}

void FirestoreSDK::OnMessage(const std::string& method, const std::string& payload) {
  // An update and a write of the same document can wait under equal keys, since their counters are
  // separate; the message name tells them apart.
  if (method == "OnUpdateComplete") return Finish(_onUpdateCompleteDelegate, payload);
  if (method == "OnWriteComplete") return Finish(_onWriteCompleteDelegate, payload);
  if (method == "OnReadComplete") return FinishRead(payload);
  Log::Warning("FirestoreSDK: unknown message " + method);
}

void FirestoreSDK::Finish(std::map<std::string, Action<bool>>& pending,
                          const std::string& payload) {
  const std::optional<KeyedAnswer> answer = ReadAnswer<KeyedAnswer>("FirestoreSDK", payload);
  // When the answer cannot be read, everything waiting in this map is told false, and the other
  // maps are left alone.
  const auto callback =
      TakeAnswered(pending, answer, [](const Action<bool>& waiting) { waiting(false); });
  // Any code other than "succ" counts as failure.
  if (callback) (*callback)(answer->code == "succ");
}

void FirestoreSDK::FinishRead(const std::string& payload) {
  const std::optional<KeyedAnswer> answer = ReadAnswer<KeyedAnswer>("FirestoreSDK", payload);
  const auto callback =
      TakeAnswered(_onReadCompleteDelegate, answer,
                   [](const ReadCallback& waiting) { waiting(std::nullopt, "fail"); });
  if (!callback) return;
  std::optional<std::string> data;
  // Empty data is passed on as none, with the store's code still beside it, so the reader can tell
  // why.
  if (!answer->data.empty()) data = answer->data;
  (*callback)(std::move(data), answer->code);
}

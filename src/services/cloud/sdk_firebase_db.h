#pragma once

#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/json_record.h"

/// How the profile layer reads and writes its legacy cloud documents, addressed by table and id.
namespace SdkFirebaseDB {

/// The document's JSON text, none when there is no such document; and the store's code, "succ"
/// when the read worked.
using ReadCallback = Action<std::optional<std::string>, std::string>;

/// Merges the fields into the document. An empty `dict` sends nothing and never answers.
void UpdateDoc(const std::string& tableName, const std::string& uid, const Json::Object& dict,
               Action<bool> callback);
/// Replaces the document with the JSON object. Text that is no object fails on the next frame.
void WriteDoc(const std::string& tableName, const std::string& uid, const std::string& jsonStr,
              Action<bool> callback);
void ReadDoc(const std::string& tableName, const std::string& uid, ReadCallback jsonStrCall);

/// Nested objects and arrays as they are; empty for text that is no object, or no array.
Json::Object DeserializeToDictionary(const std::string& json);
Json::Array DeserializeToArray(const std::string& json);
template <Record T>
Json::Object DeserializeToDictionary(const T& record) {
  return DeserializeToDictionary(ToJson(record).Dump());
}

}  // namespace SdkFirebaseDB

/*
 * Stands between the game's JSON text and Firestore: writes are parsed and checked before they
 * reach the SDK, while reads and updates are passed on directly. The two Deserialize functions use
 * the same check for text that has already been read.
 */
#include "services/cloud/sdk_firebase_db.h"

#include "platform/device.h"
#include "services/sdk/firestore_sdk.h"

namespace SdkFirebaseDB {
namespace {

// The member function passed as `holds` names the expected kind, so valid JSON of another kind,
// such as an array where an object is needed, is refused and logged too.
std::optional<Json> Parse(const std::string& json, bool (Json::*holds)() const) {
  std::optional<Json> parsed = Json::TryParse(json);
  if (parsed && ((*parsed).*holds)()) return parsed;
  Log::Warning("SdkFirebaseDB: a document that does not read as JSON");
  return std::nullopt;
}

}  // namespace

void UpdateDoc(const std::string& tableName, const std::string& uid, const Json::Object& dict,
               Action<bool> callback) {
  if (dict.empty()) return;
  FirestoreSDK::I().UpdateDoc(tableName, uid, dict, std::move(callback));
}

void WriteDoc(const std::string& tableName, const std::string& uid, const std::string& jsonStr,
              Action<bool> callback) {
  const std::optional<Json> document = Parse(jsonStr, &Json::IsObject);
  if (!document) {
    // Text that is not a JSON object never reaches Firestore; the failure is posted through Device
    // instead of being called directly.
    Device::Get().Post([callback] { callback(false); });
    return;
  }
  FirestoreSDK::I().WriteDoc(tableName, uid, document->AsObject(), std::move(callback));
}

void ReadDoc(const std::string& tableName, const std::string& uid, ReadCallback jsonStrCall) {
  FirestoreSDK::I().ReadDoc(tableName, uid, std::move(jsonStrCall));
}

Json::Object DeserializeToDictionary(const std::string& json) {
  const std::optional<Json> parsed = Parse(json, &Json::IsObject);
  // Unreadable text gives an empty object, which a caller cannot tell from a real "{}".
  return parsed ? parsed->AsObject() : Json::Object();
}

Json::Array DeserializeToArray(const std::string& json) {
  const std::optional<Json> parsed = Parse(json, &Json::IsArray);
  return parsed ? parsed->AsArray() : Json::Array();
}

}  // namespace SdkFirebaseDB

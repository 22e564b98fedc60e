#include "standins/cloud/cloud_documents_stand_in.h"

namespace standins {

using platform::Json;

CloudDocumentsStandIn& CloudDocumentsStandIn::I() {
  static CloudDocumentsStandIn standIn;
  return standIn;
}

BridgeValue CloudDocumentsStandIn::Call(const std::string& method, const BridgeArgs& args) {
  const std::string table = ArgText(args, 0), id = ArgText(args, 1);
  const bool accepted = outcome == Outcome::Accept;
  if (method == "ReadDoc") {
    const auto found = documents[table].find(id);
    const bool has = accepted && found != documents[table].end();
    Answer("OnReadComplete", ArgText(args, 2), accepted, has ? found->second.Dump() : "");
  } else if (method == "WriteDoc" || method == "UpdateDoc") {
    const std::optional<Json> values = Json::TryParse(ArgObject(args, 2));
    const bool success = accepted && values && values->IsObject();
    if (success) {
      Json& document = documents[table][id];
      if (method == "WriteDoc") document = Json::Object();
      for (const auto& [name, value] : values->AsObject()) document.Set(name, value);
    }
    Answer(method == "WriteDoc" ? "OnWriteComplete" : "OnUpdateComplete", ArgText(args, 3),
           success);
  }
  return {};
}

void CloudDocumentsStandIn::Answer(const std::string& method, const std::string& key, bool success,
                                   const std::string& data) {
  Json answer = Json::Object{{"key", key}, {"code", success ? "succ" : "fail"}};
  if (method == "OnReadComplete") answer.Set("data", data);
  answers.Send("FirestoreSDK", method, answer.Dump());
}

PROVIDE_PHONE_CLASS("com.quendro.sdk.firebase.FirestoreSDK", CloudDocumentsStandIn);

}  // namespace standins

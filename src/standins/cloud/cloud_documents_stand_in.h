#pragma once

#include <map>

#include "platform/json.h"
#include "standins/bridge/scripted_answers.h"

namespace standins {

/// The cloud document store, kept in memory for the run. A document that is missing reads as
/// "succ" with no data.
class CloudDocumentsStandIn final : public PhoneClass {
 public:
  static CloudDocumentsStandIn& I();

  BridgeValue Call(const std::string& method, const BridgeArgs& args) override;

  /// For the next requests: anything but Accept answers "fail" and changes nothing.
  Outcome outcome = Outcome::Accept;
  ScriptedAnswers answers;
  /// By table, then document id.
  std::map<std::string, std::map<std::string, platform::Json>> documents;

 private:
  void Answer(const std::string& method, const std::string& key, bool success,
              const std::string& data = "");
};

}  // namespace standins

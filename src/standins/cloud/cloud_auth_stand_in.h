#pragma once

#include <optional>

#include "standins/bridge/scripted_answers.h"

namespace standins {

/// The cloud authentication service: it starts signed out and accepts any platform token, making
/// a test user whose id follows from the token.
class CloudAuthStandIn final : public PhoneClass {
 public:
  static CloudAuthStandIn& I();

  BridgeValue Call(const std::string& method, const BridgeArgs& args) override;

  /// For the next sign-ins.
  Outcome outcome = Outcome::Accept;
  ScriptedAnswers answers;
  /// The signed-in user's id, none while signed out.
  std::optional<std::string> userId;
  std::string provider;

 private:
  void SignIn(const std::string& providerId, const BridgeArgs& args);
  std::string UserInfo() const;
};

}  // namespace standins

#pragma once

#include "standins/bridge/scripted_answers.h"

class StandInCard;

namespace standins {

/// The app's own activity, whose class the settings name; this is its default.
inline constexpr const char* kDesktopActivityClass = "com.zellora.game.MainActivity";

/// The activity's platform logins: a labelled test sign-in that gives a test token for this
/// machine, or nothing when cancelled. It answers the object "LoginManager".
class ActivityStandIn final : public PhoneClass {
 public:
  static ActivityStandIn& I();

  BridgeValue Call(const std::string& method, const BridgeArgs& args) override;

  /// Refuse fails at once, without a card; Cancel is what the card's Cancel does.
  Outcome outcome = Outcome::Accept;
  ScriptedAnswers answers;
  engine::Ref<StandInCard> card;

  /// The token that a sign-in on this machine gives.
  static std::string TokenFor(const std::string& platform);

 private:
  void Login(const std::string& platform);
  void Answer(const std::string& platform, bool success);
};

}  // namespace standins

#pragma once

#include "engine/core/ref.h"
#include "standins/bridge/scripted_answers.h"

namespace engine {
class Node;
}

class StandInCard;

namespace standins {

/// The advert SDK: a labelled sample card for rewarded and interstitial adverts, and a labelled
/// strip for the banner. Both kinds are ready unless a test says otherwise.
class AdvertStandIn final : public PhoneClass {
 public:
  static AdvertStandIn& I();

  BridgeValue Call(const std::string& method, const BridgeArgs& args) override;

  bool rewardReady = true;
  bool interstitialReady = true;
  /// What the next adverts report as earned, in US dollars.
  float impressionValue = 0;
  ScriptedAnswers answers;

  /// The card that shows, if any.
  engine::Ref<StandInCard> card;
  engine::Ref<engine::Node> banner;

 private:
  void Show(const std::string& kind, const std::string& networkType, const std::string& placement);
  void Answer(const std::string& message, const std::string& payload) {
    answers.Send("AdvertisingProxy", message, payload);
  }
  std::string Impression(const std::string& networkType, const std::string& placement) const;
};

}  // namespace standins

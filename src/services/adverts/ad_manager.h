#pragma once

#include <string>

#include "framework/prelude.h"
#include "services/adverts/placements.h"

struct AdImpressionData;

/// The game's side of the advert SDK: showing by placement, and turning every impression into
/// attribution events and revenue milestones.
class AdManager final {
 public:
  static AdManager& I();

  /// A step of the loading screen.
  void Initialize();
  bool RewardReady();
  /// `callback` gets the close status, or "fail" at once when nothing is ready.
  void RewardShow(Action<std::string> callback, REWARD_PLACE place);
  bool InterstitialReady();
  void InterstitialShow(Action<std::string> callback, INTER_PLACE place);
  /// Nothing for a player who bought adverts off.
  void BannerShow();
  void BannerHide();
  bool BannerHasShow() const { return _bFlagBannerShow; }

  void OnRewardedAdImpression(const AdImpressionData& data);
  void OnInterstitialAdImpression(const AdImpressionData& data);
  /// Adds up the revenue and reports it in steps of 0.1, 0.2 and 0.4 US dollars.
  void OnImpressionSuccessEvent(const AdImpressionData& data);

  /// Whether the player bought adverts off, or has a subscription that does.
  static bool IsAdFree();
  /// The cloud property's text for a lifetime revenue: "5+", whole dollars, or floored to one or
  /// two decimals.
  static std::string RevenueBucket(float revenue);

 private:
  AdManager() = default;

  bool _bFlagBannerShow = false;
};

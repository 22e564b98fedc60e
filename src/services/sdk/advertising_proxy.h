#pragma once

#include <string>

#include "services/sdk/native_invoke.h"
#include "services/sdk/sdk_records.h"

/// The SDK layer's adverts. Each kind has one pending close callback: a second request before the
/// first closes replaces it, and the first is never called.
class AdvertisingProxy final : public standins::BridgeReceiver {
 public:
  static constexpr const char* kClass = "com.quendro.sdk.ads.common.AdvertisingProxy";

  static inline Ref<AdvertisingProxy> Instance;

  /// `adsNative` is one of AdsNative's names.
  static void Initialize(const std::string& adsNative);
  static Json::Object GetInitParams(const std::string& adsNative);
  /// `callback` gets the close status: "succ" for a reward earned, "fail" for nothing shown.
  static void ShowRewardAds(Action<std::string> callback, const std::string& placement);
  static void ShowInterstitialAds(Action<std::string> callback, const std::string& placement);
  static bool IsReadyRewardAd();
  static bool IsReadyInterstitial();
  static void ShowBanner();
  static void HideBanner();

  // Listeners stay for the whole run; an empty one adds nothing.
  void RegisterRewardListener(Action<std::string> onLoaded, Action<AdImpressionData> onImpression);
  void RegisterInterstitialListener(Action<std::string> onLoaded,
                                    Action<AdImpressionData> onImpression);
  void RegisterBannerListener(Action<std::string> onLoaded, Action<AdImpressionData> onImpression);
  /// True when the app goes to the background.
  void RegisterApplicationPause(Action<bool> callback);

  void OnMessage(const std::string& method, const std::string& payload) override;

  static inline Action<std::string> _onRewardAdShowDelegate, _onInterstitialAdShowDelegate;

 protected:
  void OnApplicationPause(bool paused) override { _onApplicationPause(paused); }

 private:
  /// The slots of one kind of advert.
  struct Slots {
    Event<std::string> loaded;
    Action<std::string>* show;
    Action<std::string> close;
    Event<AdImpressionData> impression;
    /// The network's word for the kind, and the game's.
    const char* networkType;
    const char* gameType;
  };

  /// An advert shown before the SDK was set up must still be heard closing.
  static void Listen();
  static void Register(Slots& slots, Action<std::string> onLoaded,
                       Action<AdImpressionData> onImpression);
  static void Answer(Slots& slots, const std::string& event, const std::string& payload);
  static void Impression(Slots& slots, const std::string& payload);

  static inline Slots _reward{{}, &_onRewardAdShowDelegate, {}, {}, "rewarded_video", "Rewarded"};
  static inline Slots _interstitial{
      {}, &_onInterstitialAdShowDelegate, {}, {}, "interstitial", "Interstitial"};
  static inline Slots _banner{{}, nullptr, {}, {}, "banner", "Banner"};
  static inline Event<bool> _onApplicationPause;
};

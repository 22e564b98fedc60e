/*
 * Sends advert requests across the bridge and turns the messages that come back into callbacks.
 * The shared state is one static Slots per kind of advert. A show request stores its close
 * callback there before the call goes out; later OnMessage picks the slots by the message's prefix
 * and Answer acts on what is left of the name. Show and close callbacks are used once, while
 * loaded and impression listeners stay registered.
 */
#include "services/sdk/advertising_proxy.h"

#include "services/service_settings.h"

namespace {

BridgeValue CallSdk(const std::string& method, BridgeArgs args = {}) {
  return standins::Bridge::Call(AdvertisingProxy::kClass, method, std::move(args));
}

}  // namespace

void AdvertisingProxy::Initialize(const std::string& adsNative) {
  Listen();
  // Initialisation data crosses as JSON text, followed by the name of the chosen network.
  CallSdk("initialize", {Json(GetInitParams(adsNative)).Dump(), adsNative});
}

Json::Object AdvertisingProxy::GetInitParams(const std::string& adsNative) {
  using ServiceSettings::Text;
  if (adsNative == AdsNative::Admob)
    return {{"AppID", Text("admobAppId")},
            {"RewardUnitID", Text("admobRewardUnitId")},
            {"InterstitialID", Text("admobInterstitialId")},
            {"BannerID", Text("admobBannerId")}};
  if (adsNative == AdsNative::Ironsource) return {{"AppID", Text("ironsourceAppId")}};
  // Any other name gives an empty object, so the call still goes out but carries no ids.
  return {};
}

void AdvertisingProxy::Listen() {
  if (!Instance) Instance = CreateAnswerObject<AdvertisingProxy>("AdvertisingProxy");
}

void AdvertisingProxy::ShowRewardAds(Action<std::string> callback, const std::string& placement) {
  Listen();
  // Stored before the call, so an answer that arrives while the call is still running finds its
  // callback.
  _reward.close = std::move(callback);
  CallSdk("showRewardAds", {placement});
}

void AdvertisingProxy::ShowInterstitialAds(Action<std::string> callback,
                                           const std::string& placement) {
  Listen();
  _interstitial.close = std::move(callback);
  CallSdk("showInterstitialAds", {placement});
}

bool AdvertisingProxy::IsReadyRewardAd() { return standins::AsFlag(CallSdk("isReadyRewardAd")); }
bool AdvertisingProxy::IsReadyInterstitial() {
  return standins::AsFlag(CallSdk("isReadyInterstitial"));
}
void AdvertisingProxy::ShowBanner() { CallSdk("showBanner"); }
void AdvertisingProxy::HideBanner() { CallSdk("hideBanner"); }

// The two listeners are tested separately, so a caller may pass just one of them.
void AdvertisingProxy::Register(Slots& slots, Action<std::string> onLoaded,
                                Action<AdImpressionData> onImpression) {
  if (onLoaded) slots.loaded.Add(std::move(onLoaded));
  if (onImpression) slots.impression.Add(std::move(onImpression));
}

void AdvertisingProxy::RegisterRewardListener(Action<std::string> onLoaded,
                                              Action<AdImpressionData> onImpression) {
  Register(_reward, std::move(onLoaded), std::move(onImpression));
}

void AdvertisingProxy::RegisterInterstitialListener(Action<std::string> onLoaded,
                                                    Action<AdImpressionData> onImpression) {
  Register(_interstitial, std::move(onLoaded), std::move(onImpression));
}

void AdvertisingProxy::RegisterBannerListener(Action<std::string> onLoaded,
                                              Action<AdImpressionData> onImpression) {
  Register(_banner, std::move(onLoaded), std::move(onImpression));
}

void AdvertisingProxy::RegisterApplicationPause(Action<bool> callback) {
  if (callback) _onApplicationPause.Add(std::move(callback));
}

void AdvertisingProxy::OnMessage(const std::string& method, const std::string& payload) {
  // The matched prefix is cut off: "OnRewardAdClose" loses the ten characters of "OnRewardAd" and
  // reaches Answer as "Close" with the reward slots.
  for (const auto& [prefix, slots] :
       {std::pair{"OnRewardAd", &_reward}, std::pair{"OnInterstitialAd", &_interstitial},
        std::pair{"OnBanner", &_banner}})
    if (method.starts_with(prefix)) return Answer(*slots, method.substr(strlen(prefix)), payload);
  Log::Warning("AdvertisingProxy: unknown message " + method);
}

void AdvertisingProxy::Answer(Slots& slots, const std::string& event, const std::string& payload) {
  if (event == "Loaded") {
    slots.loaded(payload);
  } else if (event == "Show" && slots.show) {
    // The delegate is emptied before it runs, so one that is set from inside it is kept for the
    // next advert. Banners have a null `show`, so their "Show" falls through to the warning.
    std::exchange(*slots.show, {})(payload);
  } else if (event == "Close") {
    // Without a readable status the advert counts as not shown, so the caller goes on.
    const auto config = ReadAnswer<AdResponseConfig>("AdvertisingProxy", payload);
    // Emptied first here too: the callback may request another advert, and the new close callback
    // must not be wiped afterwards.
    std::exchange(slots.close, {})(config ? config->Status : "fail");
  } else if (event == "Impression") {
    Impression(slots, payload);
  } else {
    Log::Warning("AdvertisingProxy: unknown answer " + event);
  }
}

void AdvertisingProxy::Impression(Slots& slots, const std::string& payload) {
  std::optional<AdImpressionData> data = ReadAnswer<AdImpressionData>("AdvertisingProxy", payload);
  // ReadAnswer has already logged the unreadable payload.
  if (!data) return;
  // The game's listeners see its own word, so "rewarded_video" becomes "Rewarded"; a type that
  // does not match passes unchanged.
  if (data->AdsType == slots.networkType) data->AdsType = slots.gameType;
  // A report about money must never stop the game.
  try {
    slots.impression(*data);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("AdvertisingProxy: impression: {}", error.what()));
  }
}

#include "standins/adverts/advert_stand_in.h"

#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "platform/json.h"
#include "standins/ui/stand_in_card.h"

namespace standins {
namespace {

constexpr const char* kMediation = "Sample";

std::string Closed(const std::string& placement, const std::string& status) {
  return platform::Json(platform::Json::Object{{"Placement", placement},
                                               {"Status", status},
                                               {"Mediation", kMediation}})
      .Dump();
}

}  // namespace

AdvertStandIn& AdvertStandIn::I() {
  static AdvertStandIn standIn;
  return standIn;
}

BridgeValue AdvertStandIn::Call(const std::string& method, const BridgeArgs& args) {
  if (method == "initialize") {
    Answer("OnRewardAdLoaded", "sample-rewarded");
    Answer("OnInterstitialAdLoaded", "sample-interstitial");
  } else if (method == "isReadyRewardAd") {
    return rewardReady;
  } else if (method == "isReadyInterstitial") {
    return interstitialReady;
  } else if (method == "showRewardAds") {
    Show("Reward", "rewarded_video", ArgText(args, 0));
  } else if (method == "showInterstitialAds") {
    Show("Interstitial", "interstitial", ArgText(args, 0));
  } else if (method == "showBanner" && !banner) {
    banner = engine::Instantiate("Standins/BannerStrip", engine::Stage::Get().overlay());
    Answer("OnBannerLoaded", "sample-banner");
    Answer("OnBannerImpression", Impression("banner", "Banner"));
  } else if (method == "hideBanner" && banner) {
    banner->Destroy();
  }
  return {};
}

void AdvertStandIn::Show(const std::string& kind, const std::string& networkType,
                         const std::string& placement) {
  const bool ready = kind == "Reward" ? rewardReady : interstitialReady;
  if (!ready || card) {
    Answer("On" + kind + "AdClose", Closed(placement, "fail"));
    return;
  }
  Answer("On" + kind + "AdShow", placement);
  Answer("On" + kind + "AdImpression", Impression(networkType, placement));
  card = StandInCard::Open("Standins/AdvertCard", [this, kind, placement](bool done) {
    Answer("On" + kind + "AdClose", Closed(placement, done ? "succ" : "cancel"));
  });
}

std::string AdvertStandIn::Impression(const std::string& networkType,
                                      const std::string& placement) const {
  using platform::Json;
  return Json(Json::Object{{"AdsType", networkType},
                           {"Mediation", kMediation},
                           {"AdUnit", "sample"},
                           {"Value", static_cast<double>(impressionValue)},
                           {"Precision", 1},
                           {"Placement", placement},
                           {"CurrencyCode", "USD"},
                           {"Country", "ZZ"},
                           {"LifetimeRevenue", 0.0}})
      .Dump();
}

PROVIDE_PHONE_CLASS("com.quendro.sdk.ads.common.AdvertisingProxy", AdvertStandIn);

}  // namespace standins

#include "minigames/common/park_adverts.h"

#include "services/sdk/advertising_proxy.h"

namespace ParkAdverts {
namespace {

// Until the advert layer has started, nothing can be shown, and a caller waiting for an answer
// must not wait for ever.
bool Running() { return static_cast<bool>(AdvertisingProxy::Instance); }

}  // namespace

void Rewarded(const std::string& placement, Action<std::string> callback) {
  if (!Running()) return callback("fail");
  AdvertisingProxy::ShowRewardAds(std::move(callback), placement);
}

void Interstitial(const std::string& placement, Action<std::string> callback) {
  if (!Running()) return callback("fail");
  AdvertisingProxy::ShowInterstitialAds(std::move(callback), placement);
}

void BannerShow() { AdvertisingProxy::ShowBanner(); }
void BannerHide() { AdvertisingProxy::HideBanner(); }

}  // namespace ParkAdverts

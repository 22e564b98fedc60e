#include "minigames/common/park_adverts.h"

#include "framework/buttons/m_button.h"
#include "framework/global.h"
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

void DoubleByAdvert(Component& owner, MButton& adButton, MButton* claimButton, Action<> granted) {
  adButton.SetInteractable(false);
  if (claimButton) claimButton->SetInteractable(false);
  Ref<MButton> ad = adButton;
  Ref<MButton> claim = claimButton;
  Rewarded("AdMiniGameBoxDouble", owner.Owned([ad, claim, granted](const std::string& answer) {
    if (answer == "succ") return granted();
    if (ad) ad->SetInteractable(true);
    if (claim) claim->SetInteractable(true);
    if (answer == "fail") Global::CreateTipDialog("Language68");
  }));
}

}  // namespace ParkAdverts

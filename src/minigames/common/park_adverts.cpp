/*
 * Translates placement names into the advert policy's enums and forwards the calls to Global and
 * AdManager. DoubleByAdvert builds on Rewarded and also manages the buttons around the advert.
 */
#include "minigames/common/park_adverts.h"

#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/placements.h"

namespace ParkAdverts {
namespace {

// The park's callers name their placements as text; the advert policy takes the placement itself.
template <class Place>
Place PlaceOf(const std::string& placement, Place fallback) {
  // A name that is no member of the enum gives the fallback instead of an error.
  return ParseEnum<Place>(placement).value_or(fallback);
}

}  // namespace

void Rewarded(const std::string& placement, Action<std::string> callback) {
  Global::ShowRewardedVideo(std::move(callback), PlaceOf(placement, REWARD_PLACE::AdMiniGame));
}

void Interstitial(const std::string& placement, Action<std::string> callback) {
  Global::ShowInterstitial(std::move(callback), PlaceOf(placement, INTER_PLACE::AdInterstitial));
}

void BannerShow() { AdManager::I().BannerShow(); }
void BannerHide() { AdManager::I().BannerHide(); }

// Both buttons go dead before the advert is requested, so neither can be tapped while it is
// pending. Success leaves them dead and runs `granted`; any other answer revives them, and only
// "fail" adds a tip. The buttons are held as Refs and tested because they may be gone by the time
// the answer comes.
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

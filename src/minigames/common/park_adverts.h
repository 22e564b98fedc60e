#pragma once

#include <string>

#include "framework/prelude.h"

/// The adverts the park shows, by placement name. The callback of a rewarded advert gets "succ"
/// when the reward is earned and "fail" when nothing was shown; an interstitial's callback runs
/// once whatever happened.
namespace ParkAdverts {

void Rewarded(const std::string& placement, Action<std::string> callback);
void Interstitial(const std::string& placement, Action<std::string> callback);
void BannerShow();
void BannerHide();

}  // namespace ParkAdverts

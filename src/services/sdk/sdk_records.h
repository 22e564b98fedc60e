#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect.h"

/// The two mediation choices of the advert SDK.
namespace AdsNative {
inline constexpr const char* Admob = "Admob";
inline constexpr const char* Ironsource = "Ironsource";
}  // namespace AdsNative

/// One advert that was actually displayed, as the advert SDK reports it.
struct AdImpressionData {
  std::string AdsType;
  std::string Mediation;
  std::string AdUnit;
  /// Revenue of this impression, taken as US dollars.
  float Value = 0;
  int Precision = 0;
  std::string Placement;
  std::string CurrencyCode;
  std::string Country;
  double LifetimeRevenue = 0;
  RECORD(AdImpressionData, AdsType, Mediation, AdUnit, Value, Precision, Placement, CurrencyCode,
         Country, LifetimeRevenue)
};

/// How an advert ended: `Status` "succ" is a reward earned, "fail" nothing shown.
struct AdResponseConfig {
  std::string Placement;
  std::string Status;
  std::string Mediation;
  RECORD(AdResponseConfig, Placement, Status, Mediation)
};

/// The signed-in cloud user, with one entry per linked provider.
struct FireAuthUserInfo {
  std::string ProviderId;
  std::string DisplayName;
  std::string Email;
  std::string PhotoUrl;
  std::string UserId;
  std::vector<FireAuthUserInfo> ProviderData;
  RECORD(FireAuthUserInfo, ProviderId, DisplayName, Email, PhotoUrl, UserId, ProviderData)
};

struct FBUserInfo {
  std::string Name;
  std::string Status;
  RECORD(FBUserInfo, Name, Status)
};

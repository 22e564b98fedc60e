/*
 * Shows adverts through AdvertisingProxy and books what their impressions earn. Initialize hooks
 * the proxy's impression and pause callbacks. Rewarded and interstitial impressions send different
 * events and then meet in OnImpressionSuccessEvent, which keeps its sums and the next milestone in
 * DB::Other. When a full-screen advert reports its status, AdvertisingMgr is told that the waiting
 * is over, which it needs before it opens an advert of its own.
 */
#include "services/adverts/ad_manager.h"

#include <cmath>

#include "data/db.h"
#include "data/models/other.h"
#include "data/models/user.h"
#include "economy/store/stores_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/json_record.h"
#include "services/adverts/advertising_mgr.h"
#include "services/analytics/sdk_apps_flyer.h"
#include "services/sdk/advertising_proxy.h"

namespace {

/// What attribution hears of every impression, after its placement.
SDKAppsFlyer& Impression(SDKAppsFlyer& event, const AdImpressionData& data) {
  return event.Add("adNetwork", data.Mediation)
      .Add("country", data.Country)
      .Add("precision", data.Precision)
      .Add("lifetimeRevenue", std::optional(data.LifetimeRevenue))
      .Add("value", data.Value);
}

}  // namespace

AdManager& AdManager::I() {
  static AdManager manager;
  return manager;
}

void AdManager::Initialize() {
  AdvertisingProxy::Initialize(AdsNative::Ironsource);
  AdvertisingProxy& proxy = *AdvertisingProxy::Instance;
  proxy.RegisterInterstitialListener(
      {}, [this](const AdImpressionData& data) { OnInterstitialAdImpression(data); });
  proxy.RegisterRewardListener(
      {}, [this](const AdImpressionData& data) { OnRewardedAdImpression(data); });
  proxy.RegisterApplicationPause([](bool pause) { AdvertisingMgr::I().UnfocusBackPlay(pause); });
  AdvertisingMgr::I().UpdateAdvertisingCd();
}

bool AdManager::RewardReady() { return AdvertisingProxy::IsReadyRewardAd(); }
bool AdManager::InterstitialReady() { return AdvertisingProxy::IsReadyInterstitial(); }

void AdManager::RewardShow(Action<std::string> callback, REWARD_PLACE place) {
  AdvertisingMgr& own = AdvertisingMgr::I();
  own.UpdateUnfocusTimeCd();
  if (!RewardReady()) return callback("fail");
  own.EnableWaiting();
  AdvertisingProxy::ShowRewardAds(
      [callback](const std::string& status) {
        // Ended before the callback, so a callback that opens one of the game's own adverts is not
        // refused for waiting.
        AdvertisingMgr::I().DisableWaiting();
        callback(status);
      },
      EnumName(place));
}

void AdManager::InterstitialShow(Action<std::string> callback, INTER_PLACE place) {
  AdvertisingMgr::I().EnableWaiting();
  AdvertisingProxy::ShowInterstitialAds(
      [callback](const std::string& status) {
        // The callback comes first here, so the time away that DisableWaiting restarts is counted
        // from after it.
        callback(status);
        AdvertisingMgr::I().DisableWaiting();
      },
      EnumName(place));
}

void AdManager::BannerShow() {
  if (IsAdFree()) return;
  _bFlagBannerShow = true;
  AdvertisingProxy::ShowBanner();
  // The event carries false while the banner is up and true once it is hidden.
  DispatcherMgr::Emit("SetBannerStatus", false);
}

void AdManager::BannerHide() {
  _bFlagBannerShow = false;
  AdvertisingProxy::HideBanner();
  DispatcherMgr::Emit("SetBannerStatus", true);
}

void AdManager::OnRewardedAdImpression(const AdImpressionData& data) {
  Impression(SDKAppsFlyer::I().Track("Ads_Suc").Add("AdsType", data.Placement), data)
      .Add("currency", "USD")
      .Add("OpenUi", SceneMgr::sEnterIn)
      .IsNew()
      .Send();
  OnImpressionSuccessEvent(data);
}

void AdManager::OnInterstitialAdImpression(const AdImpressionData& data) {
  Impression(SDKAppsFlyer::I().Track("Ads_Interstitial").Add("Where", data.Placement), data)
      .Add("currency", data.CurrencyCode)
      .RecordLevel()
      .IsNew()
      .Send();
  OnImpressionSuccessEvent(data);
}

void AdManager::OnImpressionSuccessEvent(const AdImpressionData& data) {
  // AdsRevenue is the sum within the current round and starts over at 0.4, AdsRevenueMax is the
  // next milestone, and LifetimeRevenue only adds up.
  DataCenter::Other& other = *DB::Other;
  other.SetAdsRevenue(other.AdsRevenue() + data.Value);
  // Zero means that no milestone has been set yet.
  if (other.AdsRevenueMax() == 0) other.SetAdsRevenueMax(0.1f);
  if (other.AdsRevenue() >= other.AdsRevenueMax()) {
    const char* step = "01";
    double value = 0.1;
    // The highest step is tested first, so one impression reports at most one milestone. A sum
    // going from 0.05 to 0.25 reports "02" alone and makes 0.4 the next. Reaching 0.45 then
    // reports "04" and begins a new round at 0, without carrying the 0.05 over.
    if (other.AdsRevenue() >= 0.4f) {
      step = "04", value = 0.4;
      other.SetAdsRevenueMax(0.1f);
      other.SetAdsRevenue(0);
    } else if (other.AdsRevenue() >= 0.2f) {
      step = "02", value = 0.2;
      other.SetAdsRevenueMax(0.4f);
    } else {
      other.SetAdsRevenueMax(0.2f);
    }
    SDKAppsFlyer::I()
        .Track(std::string("ads_revenue_") + step)
        .Add("value", std::optional(value))
        .Add("currency", "USD")
        .Send();
  }
  other.SetLifetimeRevenue(other.LifetimeRevenue() + data.Value);
  SDKAppsFlyer::I().SetUserProperty("lifetimeRevenue", RevenueBucket(other.LifetimeRevenue()));
}

std::string AdManager::RevenueBucket(float revenue) {
  // As the float reads, so that 0.7 is not floored to 0.6.
  const double value = platform::detail::Widen(revenue);
  // The small addend makes up for binary rounding: 0.29 * 100 comes out just below 29 and would
  // otherwise be floored to 0.28.
  const auto floored = [value](double scale) {
    return fmt::format("{}", std::floor(value * scale + 1e-9) / scale);
  };
  // Exactly 5 is not above the limit and gives "5"; 4.99 gives "4".
  if (value > 5) return "5+";
  if (value >= 1) return fmt::format("{}", static_cast<int>(std::floor(value)));
  if (value >= 0.1) return floored(10);
  if (value >= 0.01) return floored(100);
  return "0";
}

bool AdManager::IsAdFree() {
  if (!DB::User) return false;
  // The stores answer once they exist; until then the user's record does.
  return Global::pStores ? Global::pStores->ExeAd() : DB::User->BExeAd();
}

// The advert operations that every screen calls through Global: the game's policy on which levels
// may show interstitials, the cool-down between adverts, the quiet first launch of a day and the
// ad-free purchase.

#include "data/config/const_tables.h"
#include "data/storage.h"
#include "framework/audio/audio_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/advertising_mgr.h"
#include "services/analytics/level_fields.h"
#include "services/analytics/sdk_analytics.h"
#include "services/analytics/sdk_apps_flyer.h"

namespace Global {
namespace {

// Music is only paused, so ResumeAudio can pick it up after the advert, while playing sounds are
// stopped and do not come back.
void PauseAudio() {
  if (!AudioMgr::Exists()) return;
  AudioMgr::I().PauseMusic();
  AudioMgr::I().StopSoundAll();
}

void ResumeAudio() {
  if (AudioMgr::Exists()) AudioMgr::I().ResumeMusic();
}

/// The start of an event about a rewarded advert.
SDKAnalytics& TrackReward(const std::string& name, REWARD_PLACE place) {
  return SDKAnalytics::I().Track(name).Add("AdsType", EnumName(place));
}

// The outcome travels as an event, so the screen's callback must already be registered under this
// name when Answer runs.
void Answer(const std::string& status) { DispatcherMgr::Emit("InterstitialCallBack", status); }

/// Levels early in the road, and every odd one until the sixteenth, stay free of interstitials.
bool LevelAllowsInterstitial() {
  const LevelFields level = CurrentLevelFields();
  // Without a board, or on a challenge level, the road's limits do not apply.
  if (!level.bBoard || isChallengeLv) return true;
  const int passed = Storage::MaxLevel();
  // A stored maximum of 12 allows the advert, 13 does not, and from 16 on parity no longer
  // matters. The level with the zero-based index 42 is left out however far the player has come.
  return passed >= 10 && level.nCurLv != 42 && (passed > 15 || passed % 2 == 0);
}

void _show_interstitial(INTER_PLACE place) {
  const bool cooled = (DateTime::Now() - interstitialcd).TotalSeconds() >= cf_const::interstitialCD;
  // Any one of these grounds refuses, before the audio, the waiting screen or the cool-down is
  // touched.
  if (AdManager::IsAdFree() || bLoginInterstitial || !AdManager::I().InterstitialReady() || !cooled)
    return Answer("fail");
  PauseAudio();
  SceneMgr::OpenWaiting(3, -1);
  AdManager::I().InterstitialShow(
      [place](const std::string& status) {
        SceneMgr::CloseWaiting();
        ResumeAudio();
        Answer(status);
        // Every status but "fail" counts as an advert shown and is recorded.
        if (status == "fail") return;
        SDKAppsFlyer::I().InsertionADs();
        SDKAnalytics::I()
            .Track("Ads_Interstitial")
            .Add("Where", EnumName(place))
            .RecordLevel()
            .IsNew()
            .Send(false);
      },
      place);
  // The cool-down restarts with the request, whatever status comes back, so a failed advert also
  // delays the next one.
  InterstitialcdCooling();
}

}  // namespace

void ShowRewardedVideo(Action<std::string> callback, REWARD_PLACE place) {
  TrackReward("Ads_Click", place).Add("OpenUi", SceneMgr::sEnterIn).IsNew().Send(false);
  // The click is already recorded here, so it counts whether the SDK's advert or the game's own
  // one follows.
  if (!AdManager::I().RewardReady())
    return AdvertisingMgr::I().CreateDialog(std::move(callback), place, true);
  PauseAudio();
  SceneMgr::OpenWaiting(3, -1);
  TrackReward("Ads_Suc", place)
      .Add("AdsContent", "AF")
      .Add("OpenUi", SceneMgr::sEnterIn)
      .IsNew()
      .Send(false);
  AdManager::I().RewardShow(
      [callback, place](const std::string& status) {
        SceneMgr::CloseWaiting();
        if (status == "succ") {
          Storage::SetTotalAdNum(Storage::TotalAdNum() + 1);
          TrackReward("Ads_Return", place)
              .Add("AdsContent", "AF")
              .Add("Times", Storage::TotalAdNum())
              .Add("OpenUi", SceneMgr::sEnterIn)
              .IsNew()
              .Send(false);
          SDKAnalytics::I().Track("").Add("AdsNum", 1).UserAdd();
        }
        // Attribution counts any status but "fail", whereas the stored total and "Ads_Return" need
        // "succ".
        if (status != "fail") SDKAppsFlyer::I().AdRewardAD();
        InterstitialcdCooling();
        ResumeAudio();
        callback(status);
      },
      place);
}

void ShowLvInterstitial(Action<std::string> callback, INTER_PLACE place) {
  // The callback is registered first because the refusal below answers at once and would otherwise
  // find no listener.
  DispatcherMgr::Once("InterstitialCallBack", std::move(callback));
  if (!LevelAllowsInterstitial()) return Answer("fail");
  _show_interstitial(place);
}

void ShowInterstitial(Action<std::string> callback, INTER_PLACE place) {
  DispatcherMgr::Once("InterstitialCallBack", std::move(callback));
  _show_interstitial(place);
}

void InterstitialcdCooling() {
  interstitialcd = DateTime::Now();
  AdvertisingMgr::I().UpdateAdvertisingCd();
}

void ShowBanner() {
  // The road's index starts at 0, so above 4 means from the sixth level on.
  if (isChallengeLv || CurrentLevelFields().nNorLv > 4) AdManager::I().BannerShow();
}

}  // namespace Global

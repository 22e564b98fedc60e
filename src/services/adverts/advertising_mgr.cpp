/*
 * Picks one of the game's own adverts, keeps its video on the device and shows it when the player
 * returns to the app. Init reads the catalogue, and LoadData draws an entry and downloads its
 * video if it is missing. UnfocusBackPlay measures the time away and calls CreateDialog, which
 * quiets the game and puts music and banner back when the dialog answers. The waiting flag, the
 * open dialog and the earliest next time are tested together in CanOpen.
 */
#include "services/adverts/advertising_mgr.h"

#include "data/config/const_tables.h"
#include "data/config/user_group_mgr.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "framework/audio/audio_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/loading/http_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/m_math.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/advertising_dialog.h"
#include "services/analytics/sdk_analytics.h"
#include "services/service_settings.h"
#include "services/update/update_version.h"

using AdvertisingCustom::AdvertData;

namespace AdvertisingCustom {

// With weights 1, 3 and 6 the running sums are 1, 4 and 10, so a draw of 2 to 4 picks index 1 and
// one of 5 to 10 picks index 2.
size_t PickByWeight(const std::vector<AdvertData>& infos, int draw) {
  int sum = 0;
  for (size_t i = 0; i < infos.size(); ++i)
    if ((sum += infos[i].weight) >= draw) return i;
  return 0;
}

}  // namespace AdvertisingCustom

namespace {

/// The packaged video is a resource; the others are downloaded into the data folder. A name that
/// could lead out of its folder gives no place at all.
std::string LocalPath(const AdvertData& data) {
  if (!Downloaded::UpdateVersion::IsPlainName(data.file)) return "";
  Device& device = Device::Get();
  return data.id == 1 ? device.resources().PathOf(data.file) : device.dataDir() + "/" + data.file;
}

void SetMusicPaused(bool paused) {
  if (!AudioMgr::Exists()) return;
  if (paused) {
    AudioMgr::I().PauseMusic();
    // Sounds are stopped for good; only the music is taken up again.
    AudioMgr::I().StopSoundAll();
  } else {
    AudioMgr::I().ResumeMusic();
  }
}

/// Whether a dialog is still open, the one that just closed aside.
bool OtherDialogOpen() {
  return std::any_of(SceneMgr::showingDialogs.begin(), SceneMgr::showingDialogs.end(),
                     [](const Ref<Node>& dialog) { return dialog && !dialog->IsDestroyed(); });
}

}  // namespace

AdvertisingMgr& AdvertisingMgr::I() {
  static AdvertisingMgr manager;
  return manager;
}

void AdvertisingMgr::Init() {
  // A catalogue that cannot be loaded becomes the default one, inactive and empty, for which
  // LoadData does nothing.
  _cfgs = UserGroupMgr::I()
              .LoadJson<AdvertisingCustom::AdvertCfg>("Json/cfgAdvertising")
              .value_or(AdvertisingCustom::AdvertCfg());
  // The catalogue does not hold this field, and LoadData needs it to look for the file. It stays
  // empty for a refused name, which then is neither looked for nor downloaded.
  for (AdvertData& data : _cfgs.infos) data.url = LocalPath(data);
  LoadData();
  _bInit = true;
}

// Needs at least one entry, which LoadData checks before the call. The index is kept in _data for
// Data and for the end of a download.
const AdvertData& AdvertisingMgr::GetDataByWeight() {
  int total = 0;
  for (const AdvertData& data : _cfgs.infos) total += std::max(0, data.weight);
  _data = AdvertisingCustom::PickByWeight(_cfgs.infos, MMath::Random(total));
  return _cfgs.infos[_data];
}

// The first entry stands in while the drawn one's video is not on the device, so the catalogue
// must not be empty here either.
const AdvertData& AdvertisingMgr::Data() const { return _cfgs.infos[_bVideoReady ? _data : 0]; }

std::string AdvertisingMgr::ServerUrl() {
  return ServiceSettings::Text("updateServerUrl") + "/advertvideo/";
}

void AdvertisingMgr::LoadData() {
  if (!_cfgs.active || _cfgs.infos.empty()) return;
  const AdvertData& data = GetDataByWeight();
  _bVideoReady = data.id == 1 || (!data.url.empty() && Files::Exists(data.url));
  if (!_bVideoReady && !data.url.empty()) Download(data);
}

void AdvertisingMgr::Download(const AdvertData& data) {
  // The path is copied, because another entry may have been drawn by the time the answer comes.
  HTTPMgr::Request(ServerUrl() + data.file, [this, url = data.url](const HttpRequest&,
                                                                   const HttpResponse* response) {
    if (!response) return;  // the packaged video stands in until a later try
    try {
      Files::Write(url, response->body);
    } catch (const std::exception& error) {
      Log::Error(fmt::format("An advert video was not kept: {}", error.what()));
      return;
    }
    // If another entry was drawn meanwhile, the file stays for a later draw but says nothing about
    // the current one.
    if (_cfgs.infos[_data].url == url) _bVideoReady = true;
  }).Send();
}

void AdvertisingMgr::UpdateAdvertisingCd() {
  _rewardAdCd = DateTime::Now().AddSeconds(cf_const::unfocusTimeCD);
}

void AdvertisingMgr::DisableWaiting() {
  _waiting = false;
  // Restarts the time away, so that time spent in an advert of the SDK is not taken for an
  // absence.
  _unfocusTime = DateTime::Now();
}

bool AdvertisingMgr::CanOpen() const {
  return IsActive() && !_waiting && !_pAdvertDialog && DateTime::Now() >= _rewardAdCd;
}

void AdvertisingMgr::CreateDialog(Action<std::string> callback, REWARD_PLACE place,
                                  bool /*bRewardAd*/) {
  // Refused before anything is changed, so there is nothing to put back.
  if (!CanOpen()) return callback("fail");
  // The wait for the next advert runs from the opening of this one, not from its end.
  UpdateAdvertisingCd();
  // Read first, because BannerHide clears it.
  const bool bannerWasUp = AdManager::I().BannerHasShow();
  AdManager::I().BannerHide();
  SetMusicPaused(true);
  // Kept for both events: a download that ends while the dialog is open can make Data() return
  // another entry.
  const std::string appName = Data().appName;
  const auto finished = [this, callback, place, appName, bannerWasUp](const std::string& result) {
    if (result == "succ")
      SDKAnalytics::I()
          .Track("Ads_Return")
          .Add("AdsType", EnumName(place))
          .Add("AdsContent", appName)
          .Add("Times", Storage::TotalAdNum())
          .Add("OpenUi", SceneMgr::sEnterIn)
          .IsNew()
          .Send(false);
    SetMusicPaused(false);
    callback(result);
    if (bannerWasUp) AdManager::I().BannerShow();
    _pAdvertDialog = nullptr;
  };
  auto& dialog = SceneMgr::AddTopNode<AdvertisingDialog>("AdvertisingCustom/AdvertisingDialog");
  // Set before Open, so that an answer given within Open would not have its reset overwritten.
  _pAdvertDialog = dialog;
  dialog.Open(finished, cf_const::customAdsVideoTimeMax);
  SDKAnalytics::I()
      .Track("Ads_Suc")
      .Add("AdsType", EnumName(place))
      .Add("AdsContent", appName)
      .Add("OpenUi", SceneMgr::sEnterIn)
      .IsNew()
      .Send(false);
}

void AdvertisingMgr::UnfocusBackPlay(bool pause) {
  const DateTime now = DateTime::Now();
  // Leaving the app only notes the time; the rest runs on the return.
  if (pause) {
    _unfocusTime = now;
    return;
  }
  if (!_bInit || AdManager::IsAdFree()) return;
  // With an opening level of 10, a Maxlv of 9 is enough and 8 is not.
  if (DB::User->Maxlv() + 1 < cf_const::customAdsVideoOpenLv) return;
  // A zero in either setting turns these adverts off.
  if (cf_const::unfocusTime == 0 || cf_const::unfocusTimeCD == 0) return;
  // The absence has to be longer than the limit: with 30, exactly 30 seconds open nothing. CanOpen
  // is asked already here, so that the game is not paused for an advert that would be refused.
  if ((now - _unfocusTime).TotalSeconds() <= cf_const::unfocusTime || !CanOpen()) return;
  // The advert covers whatever was playing, so the board's clock waits for it.
  DispatcherMgr::Emit("PauseGame", true);
  CreateDialog(
      [this, now](const std::string&) {
        _unfocusTime = now;
        // Another dialog that is still open keeps the game paused.
        if (!OtherDialogOpen()) DispatcherMgr::Emit("PauseGame", false);
      },
      REWARD_PLACE::AdGoBack, false);
}

#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/date_time.h"
#include "services/adverts/advert_cfg.h"
#include "services/adverts/placements.h"

class AdvertisingDialog;

/// The game's own video adverts: shown when the advert SDK has no rewarded advert ready, and on
/// return from a long enough absence. It keeps the catalogue and fetches the next video.
class AdvertisingMgr final {
 public:
  static AdvertisingMgr& I();

  /// A step of the loading screen.
  void Init();
  /// Picks the next video and makes sure it is on the device.
  void LoadData();
  const AdvertisingCustom::AdvertData& GetDataByWeight();
  /// The picked video when it is on the device, else the packaged one.
  const AdvertisingCustom::AdvertData& Data() const;
  static std::string ServerUrl();

  /// Opens an own advert, or answers "fail" at once. `callback` gets "succ" once it was watched.
  void CreateDialog(Action<std::string> callback, REWARD_PLACE place, bool bRewardAd);
  /// On every pause (true) and return (false) of the app.
  void UnfocusBackPlay(bool pause);
  void UpdateAdvertisingCd();
  void UpdateUnfocusTimeCd() { _unfocusTime = DateTime::Now(); }
  /// An SDK advert or a purchase sheet is in front of the game.
  void EnableWaiting() { _waiting = true; }
  void DisableWaiting();

  bool IsActive() const { return _bInit && _cfgs.active && !_cfgs.infos.empty(); }

 private:
  AdvertisingMgr() = default;
  bool CanOpen() const;
  void Download(const AdvertisingCustom::AdvertData& data);

  AdvertisingCustom::AdvertCfg _cfgs;
  size_t _data = 0;
  bool _waiting = false;
  bool _bInit = false;
  bool _bVideoReady = false;
  Ref<AdvertisingDialog> _pAdvertDialog;
  DateTime _rewardAdCd = DateTime::Now();
  DateTime _unfocusTime = DateTime::Now();
};

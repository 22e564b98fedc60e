#pragma once

#include <string>

#include "framework/prelude.h"
#include "services/adverts/advert_cfg.h"

/// The game's own advert: the promoted app's video with a countdown, its icon, name and install
/// button, and a close button once the countdown is over. It answers "succ" when watched and
/// closed, and "fail" when the video cannot be prepared.
class AdvertisingDialog final : public Component {
 public:
  /// `video_time_max` caps the countdown, in seconds.
  void Open(Action<std::string> callback, int video_time_max);
  void ClickClose();
  /// The sound button: its track is muted exactly while the button takes no taps.
  void ClickBtnSound();
  void ClickUnBtnSound();
  void OnInstallButtonClick();

 private:
  friend Reflection;

  void Prepared(int frameCount, double frameRate);
  void Close(const std::string& result);

  Ref<Node> tfBottom;
  Ref<Node> tfTime;
  Ref<Text> ttTime;
  Ref<MButton> btnClose;
  Ref<MButton> btnSound;
  Action<std::string> funcRewardedCall;
  AdvertisingCustom::AdvertData adsData;
  int nVideoTimeMax = 15;
  Tween twCountdown;
};

#pragma once

#include <string>

#include "framework/prelude.h"
#include "services/adverts/advert_cfg.h"

/// The game's own advert: the promoted app's video with its icon, name and install button.
/// It answers "succ" once watched and closed, and "fail" when the video cannot be prepared. This
/// build has no video decoder, so every video fails to prepare.
class AdvertisingDialog final : public Component {
 public:
  /// `video_time_max` caps the countdown, in seconds.
  void Open(Action<std::string> callback, int video_time_max);
  void OnInstallButtonClick();

 private:
  friend Reflection;

  void Close(const std::string& result);

  Ref<Node> tfBottom;
  Ref<Text> ttTime;
  Action<std::string> funcRewardedCall;
  AdvertisingCustom::AdvertData adsData;
  int nVideoTimeMax = 15;
};

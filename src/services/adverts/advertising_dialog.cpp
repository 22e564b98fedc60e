/*
 * Plays one advert video in a dialog and gives its opener the result. Open fills in the icon and
 * name and has the player prepare the video; Prepared then starts playback and the countdown,
 * whose end brings up the close button. A tap on it and a failed preparation both end in Close.
 */
#include "services/adverts/advertising_dialog.h"

#include "data/db.h"
#include "data/models/user.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/buttons/m_button.h"
#include "framework/tweens/tween_mgr.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "services/adverts/advertising_mgr.h"
#include "standins/video/video_player.h"

void AdvertisingDialog::Open(Action<std::string> callback, int video_time_max) {
  funcRewardedCall = std::move(callback);
  nVideoTimeMax = video_time_max;
  ttTime->text = "";
  tfTime->SetActive(false);
  btnClose->node().SetActive(false);
  // A copy, so the name and the link stay those of this video when the manager moves on to another
  // entry.
  adsData = AdvertisingMgr::I().Data();
  if (Image* icon = tfBottom->At("ImageIcon").Get<Image>())
    icon->sprite = Sprite::Find("AdvertisingCustom/Icon/" + adsData.backPlane);
  tfBottom->At("TextGame").Require<Text>().text = adsData.appName;
  // Whether the button takes taps doubles as the sound's state: Prepared reads it back to set the
  // mute.
  btnSound->SetInteractable(!DB::User || DB::User->BSound());
  standins::VideoPlayer::I().Prepare(
      adsData.url, Owned([this](std::optional<standins::VideoPlayer::Prepared> prepared) {
        // Prepared divides by the frame rate, so zero has to stop here.
        if (!prepared || prepared->frameRate <= 0) return Close("fail");
        Prepared(prepared->frameCount, prepared->frameRate);
      }));
}

void AdvertisingDialog::Prepared(int frameCount, double frameRate) {
  // Rounded down, then capped: 750 frames at 30 a second are 25 seconds, which a limit of 15 cuts
  // to 15.
  const int seconds = std::min(static_cast<int>(frameCount / frameRate), nVideoTimeMax);
  tfTime->SetActive(true);
  twCountdown =
      TweenMgr::NumberTo(seconds, seconds, 0,
                         Owned([this](int left) { ttTime->text = fmt::format("{}s", left); }))
          .OnComplete(Owned([this] {
            btnClose->node().SetActive(true);
            tfTime->SetActive(false);
          }));
  standins::VideoPlayer::I().SetMuted(!btnSound->interactable());
  standins::VideoPlayer::I().Play();
}

void AdvertisingDialog::ClickClose() {
  btnClose->SetInteractable(false);
  Close("succ");
}

void AdvertisingDialog::ClickBtnSound() {
  btnSound->SetInteractable(false);
  standins::VideoPlayer::I().SetMuted(true);
}

void AdvertisingDialog::ClickUnBtnSound() {
  btnSound->SetInteractable(true);
  standins::VideoPlayer::I().SetMuted(false);
}

void AdvertisingDialog::OnInstallButtonClick() {
  Device::Get().desktop().OpenLink(adsData.install);
}

void AdvertisingDialog::Close(const std::string& result) {
  // A destroyed node has already given its answer, so the callback runs at most once.
  if (node().IsDestroyed()) return;
  standins::VideoPlayer::I().Stop();
  // Destroyed before the callback, which may ask whether other dialogs are open and must not count
  // this one.
  node().Destroy();
  funcRewardedCall(result);
  AdvertisingMgr::I().LoadData();
}

REGISTER_COMPONENT(AdvertisingDialog, Component, tfBottom, tfTime, ttTime, btnClose, btnSound,
                   ClickClose, ClickBtnSound, ClickUnBtnSound, OnInstallButtonClick);

#include "services/adverts/advertising_dialog.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "services/adverts/advertising_mgr.h"

void AdvertisingDialog::Open(Action<std::string> callback, int video_time_max) {
  funcRewardedCall = std::move(callback);
  nVideoTimeMax = video_time_max;
  adsData = AdvertisingMgr::I().Data();
  if (Image* icon = tfBottom->At("ImageIcon").Get<Image>())
    icon->sprite = Sprite::Find("AdvertisingCustom/Icon/" + adsData.backPlane);
  tfBottom->At("TextGame").Require<Text>().text = adsData.appName;
  ttTime->text = "";
  Log::Warning("AdvertisingDialog: no video decoder to prepare " + adsData.file);
  After(0, Owned([this] { Close("fail"); }));
}

void AdvertisingDialog::OnInstallButtonClick() {
  Device::Get().desktop().OpenLink(adsData.install);
}

void AdvertisingDialog::Close(const std::string& result) {
  if (node().IsDestroyed()) return;
  node().Destroy();
  funcRewardedCall(result);
  AdvertisingMgr::I().LoadData();
}

REGISTER_COMPONENT(AdvertisingDialog, Component, tfBottom, ttTime, OnInstallButtonClick);

#include "minigames/park/init_amusement_park_set.h"

#include "data/storage.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/common/back_key.h"
#include "minigames/common/park_adverts.h"
#include "services/analytics/sdk_analytics.h"

void InitAmusementParkSet::OnCreate() {
  closeBtn->onClick.Add(Owned([this](MButton& btn) { close(btn); }));
}

void InitAmusementParkSet::OnStart() {
  if (AudioMgr::Exists()) AudioMgr::I().StopMusic();
  ParkAdverts::BannerHide();
  // On a screen scaled down from the reference the tiles may spread into the bars' room: the
  // top edge rises by (1 - s) x 279 and the bottom one drops by (1 - s) x 193.
  const float s = SceneMgr::scale.min;
  if (sRT) {
    sRT->sizeDelta.y += (1 - s) * (279 + 193);
    sRT->anchoredPosition.y += (1 - s) * (279 - 193) / 2;
  }
  SDKAnalytics::I()
      .Track("GamePark_Click")
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("OpenType", SceneMgr::GetData())
      .IsNew()
      .Send(false);
}

void InitAmusementParkSet::OnUpdate(float) { minigames::BackTapsClose(closeBtn); }

void InitAmusementParkSet::close(MButton& btn) {
  btn.SetInteractable(false);
  SceneMgr::LoadScene("MainScene");
}

REGISTER_COMPONENT(InitAmusementParkSet, Component, sRT, closeBtn);

/*
 * Takes the player between the park screen and its games. A game starts with a scene load whose
 * callback sets the music and banner, reports the start and counts the play. The way back stops
 * the music, hides the banner and loads the park screen. Two dialogs are added as nodes: one leads
 * into a ticket game, the other asks before quitting.
 */
#include "minigames/park/amusement_park_mgr.h"

#include "data/db.h"
#include "data/models/achievements.h"
#include "data/models/small_models.h"
#include "framework/audio/audio_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/m_math.h"
#include "minigames/common/park_adverts.h"
#include "minigames/common/quit_game_dialog.h"
#include "minigames/park/park_game_entry_dialog.h"
#include "minigames/park/physical_mgr.h"
#include "services/analytics/sdk_analytics.h"

std::string ParkSceneName(AmusementParkType type) { return "Game" + EnumName(type) + "Scene"; }

void AmusementParkMgr::GoParkGame(AmusementParkType type) {
  SceneMgr::LoadScene(ParkSceneName(type), "", [type] {
    const bool second = type == AmusementParkType::WoodBlock || MMath::Random(0, 2) == 1;
    if (AudioMgr::Exists()) AudioMgr::I().PlayMusic(second ? "bgm2" : "bgm1");
    ParkAdverts::BannerShow();
    SDKAnalytics& event = SDKAnalytics::I().Track("SmallGame_Start");
    // The enum starts at 0 but the event counts from 1: Vesk is sent as 1, MagicCube as 6.
    event.Add("GameType", static_cast<int>(type) + 1).IsNew();
    // ParkGameEntryDialog takes the ticket before it calls GoParkGame, so after a paid entry the
    // number sent is what is left.
    if (IsTicketGame(type))
      event.Add("GameNum", DB::AmuPark->GetTickets(EnumName(type)));
    else if (PhysicalMgr::instance)
      event.Add("GameEnergy", PhysicalMgr::GetPhysical());
    event.Send(false);
    SDKAnalytics::I().TimeEvent("SmallGame_End");
    DB::AchPark->SetSumNum(DB::AchPark->SumNum() + 1);
  });
}

void AmusementParkMgr::GoAmusementParkScene() {
  if (AudioMgr::Exists()) AudioMgr::I().StopMusic();
  ParkAdverts::BannerHide();
  EnterPark("Park");
}

void AmusementParkMgr::EnterPark(const std::string& openType) {
  // Set before the load, because the park screen's OnStart reads it back as its `OpenType`.
  SceneMgr::SetData(openType);
  SceneMgr::LoadScene("AmusementParkScene");
}

void AmusementParkMgr::OpenEntryDialog(AmusementParkType type) {
  // Any type but MatchTile gets the magic cube's answer, so pass a ticket game only.
  const bool free = type == AmusementParkType::MatchTile ? DB::AmuPark->MatchTileFreeOne()
                                                         : DB::AmuPark->MagicCubeFreeOne();
  SceneMgr::AddNode<ParkGameEntryDialog>("Prefab/ParkGameEntryDialog").Show(type, free);
}

QuitGameDialog& AmusementParkMgr::QuitGame(AmusementParkType, Action<> sureCall) {
  auto& dialog = SceneMgr::AddNode<QuitGameDialog>("Prefab/QuitGameDialog");
  dialog.ShowBySmall();
  dialog.func_callback_sure = std::move(sureCall);
  return dialog;
}

bool AmusementParkMgr::Dialog() const { return DB::AmuPark->Unlock(); }
void AmusementParkMgr::SetDialog(bool shown) { DB::AmuPark->SetUnlock(shown); }

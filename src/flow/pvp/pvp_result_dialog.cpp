/*
 * Ends a race on screen: WinGame or LoseGame pauses the music, plays its sound, reports the result
 * and adds it to the stored race record, and the two buttons then leave through the main scene.
 * Both results build their event on the shared SDKAnalytics instance, so TrackResult must come
 * before the fields and the Send that complete it.
 */
#include "flow/pvp/pvp_result_dialog.h"

#include "board/level_mgr/level_manager_base.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "flow/pvp/pvp_dialog.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/analytics/sdk_analytics.h"

void PVPResultDialog::OnStart() { Open(); }

// Starts the event and leaves it unsent, so that the caller can add fields of its own, as LoseGame
// does with TileNum. Without a level both board ids go out as 0.
void PVPResultDialog::TrackResult(const std::string& name) {
  const LevelData* level = Global::pLevel ? Global::pLevel->pRootLv : nullptr;
  SDKAnalytics::I()
      .Track(name)
      .Add("AiNum", DB::AchUser->PVPUser().pvpRankLevel)
      .Add("ShapeId", level ? level->shapeid : 0)
      .Add("Atlasid", level ? level->AtlasId() : 0);
}

void PVPResultDialog::WinGame() {
  AudioMgr::I().PauseMusic();
  AudioMgr::I().PlaySound("win");
  TrackResult("Battle_Victory");
  SDKAnalytics::I().IsNew().Send(false);
  SDKAnalytics::I().Track("").Add("BattleWin", 1).UserAdd();
  if (textGold) textGold->text = "+" + std::to_string(WINMONEY);
  // The gold and the record are stored in the same frame, so they are kept or lost together.
  Global::pProp->Modify(PropID::Money, WINMONEY, true, "PvP");
  DB::AchUser->PVPUser().pvpWinNum += 1;
  DB::AchUser->SavePVPUser();
}

void PVPResultDialog::LoseGame(int remainTileNum) {
  AudioMgr::I().PauseMusic();
  AudioMgr::I().PlaySound("Fail");
  TrackResult("Battle_Fail");
  SDKAnalytics::I().Add("TileNum", remainTileNum).IsNew().Send(false);
  SDKAnalytics::I().Track("").Add("BattleLost", 1).UserAdd();
  DB::AchUser->PVPUser().pvpLoseNum += 1;
  DB::AchUser->SavePVPUser();
}

// The button is disabled before Close, so a second tap while the dialog closes cannot ask for the
// scene twice.
void PVPResultDialog::ClickBtnGoHome(MButton& btn) {
  btn.SetInteractable(false);
  Close([] { SceneMgr::LoadScene("MainScene"); });
}

void PVPResultDialog::ClickMatchAgain(MButton& btn) {
  btn.SetInteractable(false);
  Close([] {
    SceneMgr::LoadScene("MainScene");
    SceneMgr::AddNode<PVPDialog>("Prefab/PVPDialog");
  });
}

REGISTER_COMPONENT(PVPResultDialog, DialogBase, WINMONEY, textGold, ClickBtnGoHome,
                   ClickMatchAgain);

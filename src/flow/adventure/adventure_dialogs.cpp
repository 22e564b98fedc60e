/*
 * Settles what happens after an adventure level: the start of each dialog plays its sound, and the
 * victory also records progress. The buttons all go through CloseThen, so the next screen or level
 * begins only once the dialog has closed. The follow-up steps look up the level manager and the
 * scene at that later moment instead of holding on to them.
 */
#include "flow/adventure/adventure_dialogs.h"

#include "data/db.h"
#include "data/models/user.h"
#include "engine/scene/register.h"
#include "flow/adventure/adventure_level_mgr.h"
#include "flow/adventure/adventure_scene.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/global.h"

namespace Adventure {
namespace {

// The adventure screen, if it is still the one showing.
AdventureScene* Scene() {
  return Global::pMain ? Global::pMain->node().Get<AdventureScene>() : nullptr;
}

}  // namespace

// CloseThen uses pDialog without a check, so the DialogShow must sit on the same node.
void AdventureResultDialog::OnCreate() { pDialog = node().Get<DialogShow>(); }

void AdventureResultDialog::CloseThen(MButton& btn, Action<> then) {
  // Keeps a second tap on this button from asking for the close again.
  btn.SetInteractable(false);
  pDialog->Close([then] {
    AudioMgr::I().ResumeMusic();
    then();
  });
}

void AdventureResultDialog::ClickBtnGoHome(MButton& btn) {
  CloseThen(btn, [] { Global::GoMainScene("AdventureScene"); });
}

void AdventureVictoryDialog::OnStart() {
  AudioMgr::I().PlaySound("win");
  const AdventureLevelMgr& level = *Global::pAdvLevel;
  // Progress rises only when the level won is the stored one: with 4 stored, winning 4 stores 5,
  // while winning 2 leaves it. It happens before a button is pressed, so going home keeps it.
  if (!level.bContinuous && level.nCurLv == DB::User->AdventureMaxLv())
    DB::User->SetAdventureMaxLv(DB::User->AdventureMaxLv() + 1);
}

void AdventureVictoryDialog::ClickBtnNext(MButton& btn) {
  CloseThen(btn, [] {
    AdventureLevelMgr& level = *Global::pAdvLevel;
    if (!level.bContinuous) return Global::GoNorLevel("AdventureScene");
    ++level.nCurLv;
    AdventureScene* scene = Scene();
    // The number is already raised here; when that level does not exist, or the adventure screen
    // is gone, the way leads home.
    if (scene && Global::IsAdventureLevel(level.nCurLv)) return scene->PlayNext();
    Global::GoMainScene("AdventureScene");
  });
}

void AdventureFailureDialog::OnStart() {
  // CloseThen resumes the music, whichever button is pressed.
  AudioMgr::I().PauseMusic();
  AudioMgr::I().PlaySound("Fail");
}

void AdventureFailureDialog::ClickBtnRestart(MButton& btn) {
  CloseThen(btn, [] {
    if (AdventureScene* scene = Scene()) scene->Restart();
  });
}

}  // namespace Adventure

REGISTER_COMPONENT(Adventure::AdventureResultDialog, Component, ClickBtnGoHome);
REGISTER_COMPONENT(Adventure::AdventureVictoryDialog, Adventure::AdventureResultDialog,
                   ClickBtnNext);
REGISTER_COMPONENT(Adventure::AdventureFailureDialog, Adventure::AdventureResultDialog,
                   ClickBtnRestart);

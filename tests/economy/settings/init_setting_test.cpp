/*
 * Drives the settings dialog from the menu: a switch acts on the audio at once, while the stored
 * profile keeps its old values until the dialog closes.
 */
#include "data/db.h"
#include "data/models/user.h"
#include "framework/audio/audio_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

using SettingsDialog = GameTest;

TEST_F(SettingsDialog, ReachTheProfileOnlyWhenTheDialogClosesChanged) {
  LaunchToMenu();
  Tap("SetBtn");
  Wait(0.5);
  Tap("Music/Switch");
  EXPECT_FALSE(AudioMgr::I().IsMusicOn()) << "at once";
  EXPECT_TRUE(DB::User->BMusic());
  Tap("Music/Switch");
  Tap("Sound/Switch");
  Back();
  Wait(0.5);
  EXPECT_TRUE(DB::User->BMusic()) << "off and on again writes nothing";
  EXPECT_FALSE(DB::User->BSound());
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
}

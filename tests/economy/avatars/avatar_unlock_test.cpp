/*
 * Plays one level to a win with the unlock flag cleared and the stored maximum level one below
 * cf_const::unLockHeadChoice, then checks the flag, the order of the two dialogs and the scene
 * reached by tapping Ok.
 */
#include "data/models/all.h"
#include "flow/results/results_test.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

using AvatarUnlock = ResultsTest;

TEST_F(AvatarUnlock, TheFirstWinPastItsLevelAnnouncesTheEditorOnceAndGoesHome) {
  DB::User->SetUnlockHeadDialog(false);
  Storage::SetMaxLevel(cf_const::unLockHeadChoice - 1);
  Global::pStarMapMgr->Init();
  level.nCurLv = Storage::MaxLevel();
  Win();
  Wait(6);
  EXPECT_TRUE(DB::User->UnlockHeadDialog());
  EXPECT_THAT(Dialogs(), testing::ElementsAre("WinNorDialog", "AvatarDialog"));
  Tap("AvatarDialog/Root/Ok");
  Wait(2);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
}

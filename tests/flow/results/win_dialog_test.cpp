#include "data/models/all.h"
#include "economy/star_chest/star_chest_mgr.h"
#include "flow/results/results_test.h"
#include "flow/results/win_dialog_base.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

using testing::ElementsAre;
using testing::IsEmpty;
using WinDialogs = ResultsTest;

TEST_F(WinDialogs, RecordTheWinFillTheChestAndGoOnInTheSameScreen) {
  Win();
  EXPECT_EQ(Storage::MaxLevel(), 1);
  EXPECT_EQ(DB::AchUser->WinNum(), 1);
  EXPECT_EQ(Global::pStarMapMgr->GetStar(0), 3);
  EXPECT_ANY_THROW(Tap("Adv")) << "the way on shows once the strip has played";
  Wait(1.5);
  EXPECT_EQ(Global::pStarChest->Star(), 3);
  EXPECT_EQ(TextAt("Chest/Bar/Value"), "3/10");
  Wait(2.5);
  Tap("Adv");
  EXPECT_ANY_THROW(Tap("Adv"));
  Wait(0.5);
  EXPECT_EQ(level.nCurLv, 1);
  EXPECT_EQ(initOnes, 1);
  EXPECT_EQ(resets, 1);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(WinDialogs, OfAReplayedLevelMoveNothingButTheCounters) {
  Storage::SetMaxLevel(5);
  Global::pStarMapMgr->Init();
  level.nCurLv = 2;
  stars = 1;
  SceneMgr::AddNode<GameResult::WinNorDialog>("Prefab/WinNorDialog").Show();
  Step();
  EXPECT_EQ(Storage::MaxLevel(), 5);
  EXPECT_EQ(DB::AchUser->WinNum(), 1);
  EXPECT_EQ(Global::pStarMapMgr->GetStar(2), 3) << "stars never fall";
  Wait(4);
  Tap("Home");
  Wait(1);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
}

TEST_F(WinDialogs, AtAChapterEndLeadToTheMapOnlyWhenThisWinEndedIt) {
  const int end = Global::pStarMapMgr->cfgs[0].max;
  // A replay while the road stands at the chapter's end shows the buttons.
  Storage::SetMaxLevel(end);
  level.nCurLv = 3;
  SceneMgr::AddNode<GameResult::WinNorDialog>("Prefab/WinNorDialog").Show();
  Wait(4);
  EXPECT_THAT(Dialogs(), ElementsAre("WinNorDialog"));
  Tap("Adv");
  Wait(0.5);

  Storage::SetMaxLevel(end - 1);
  Win();
  Wait(4);
  EXPECT_THAT(Dialogs(), ElementsAre("WinNorDialog", "TipDialog"));
  EXPECT_ANY_THROW(Tap("Adv")) << "the chapter's end shows no buttons";
  Tap("Yes");
  Wait(1);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");

  // The chain that stopped at the chapter's end must not leave the next win without buttons.
  Win();
  Wait(4);
  Tap("Adv");
}

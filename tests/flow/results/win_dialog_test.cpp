/*
 * Checks the win dialog from its opening to the way out: the win is stored at once, then the
 * reward strip plays, the star chest fills and the buttons come up, and a tap on one starts the
 * next level through the board's hooks or leaves for another screen. The tests wait about four
 * seconds for the buttons, because an earlier tap throws. Several set stored marks, energy and
 * announcement flags first, so that one extra at a time, such as advert gold or the park's banner,
 * competes for its place. Others call GameScene::neighbours, the hooks by which the board reaches
 * these dialogs.
 */
#include "board/game/board_neighbours.h"
#include "board/tutorials/tutorials_control.h"
#include "data/models/all.h"
#include "data/wallet/prop_mng.h"
#include "economy/star_chest/star_chest_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "flow/challenge/challenge_mgr.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "flow/results/results_test.h"
#include "flow/results/win_dialog_base.h"
#include "flow/star_map/star_map_mgr.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "minigames/park/amusement_park_mgr.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "services/adverts/ad_manager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using WinDialogs = ResultsTest;

TEST_F(WinDialogs, RecordTheWinFillTheChestAndGoOnInTheSameScreen) {
  Win();
  // Win plays level 0 on the fresh profile, so the road now stands at 1. The checks up to here run
  // after a single Step: the record does not wait for the animation.
  EXPECT_EQ(Storage::MaxLevel(), 1);
  EXPECT_EQ(DB::AchUser->WinNum(), 1);
  EXPECT_EQ(Global::pStarMapMgr->GetStar(0), 3);
  EXPECT_ANY_THROW(Tap("Adv")) << "the way on shows once the strip has played";
  // Back must not close the dialog while the strip plays; the second Back below tries the same
  // with the buttons up.
  Back();
  Wait(1.5);
  EXPECT_EQ(Global::pStarChest->Star(), 3);
  EXPECT_EQ(TextAt("Chest/Bar/Value"), "3/10");
  Wait(2.5);
  Back();
  Wait(0.5);
  EXPECT_THAT(Dialogs(), ElementsAre("WinNorDialog")) << "a win goes on only by its buttons";
  Tap("Adv");
  EXPECT_ANY_THROW(Tap("Adv"));
  Wait(0.5);
  EXPECT_EQ(level.nCurLv, 1);
  // Adv was tapped twice, yet the next level was set up and the board reset once: the buttons act
  // a single time.
  EXPECT_EQ(initOnes, 1);
  EXPECT_EQ(resets, 1);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(WinDialogs, DropTheWinsGoldIntoThePigBankToTheSoundOfCoins) {
  if (!Device::Get().resources().Has("Sounds/coin.wav")) GTEST_SKIP() << "no sounds are baked";
  AudioMgr::I().Init(false, true);
  // The road starts at the pig bank's unlock level, so that the bank is there to take the win's
  // gold.
  Storage::SetMaxLevel(cf_const::unLockPigLv);
  Win();
  Wait(4);
  EXPECT_GE(PigBankData::I().nowGold(), 100);
  EXPECT_THAT(Device::Get().audio().history(), Contains("Sounds/coin"));
}

TEST_F(WinDialogs, OfAReplayedLevelMoveNothingButTheCounters) {
  Storage::SetMaxLevel(5);
  // Init runs once the road stands at 5, so level 2 already holds three stars when the replay
  // reports one.
  Global::pStarMapMgr->Init();
  level.nCurLv = 2;
  stars = 1;
  // Opened without Win(), which would set the current level to the newest one and so make this no
  // replay.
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
  // The win raises the road by one, so a win at end - 1 brings it to `end` and closes the chapter,
  // while a replay with the road already at `end` closes nothing.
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
  TutorialsControl* menuTutorials = Find<TutorialsControl>("MainScene");
  ASSERT_TRUE(menuTutorials && menuTutorials->IsPlay()) << "the menu shows the way to the map";
  // Closed so that the tutorial is out of the way of the win below.
  menuTutorials->Close();

  // The chain that stopped at the chapter's end must not leave the next win without buttons.
  Win();
  Wait(4);
  Tap("Adv");
}

TEST_F(WinDialogs, AreWhatTheBoardOpensThroughItsHooks) {
  level.nCurLv = 0;
  bool shown = false;
  // The callback comes after the banner's 1.5 seconds, well within the 3.1 that pass before it is
  // checked.
  GameScene::neighbours.showSuccess(1.5, [&] { shown = true; });
  Wait(0.1);
  EXPECT_THAT(Dialogs(), ElementsAre("SettlementSuccDialog"));
  Wait(3);
  EXPECT_TRUE(shown);
  GameScene::neighbours.openWin();
  Wait(0.1);
  EXPECT_THAT(Dialogs(), ElementsAre("WinNorDialog"));
}

TEST_F(WinDialogs, NowAndThenOfferGoldForAVideoBeforeTheNextLevel) {
  Storage::SetMaxLevel(12);
  Global::pChallenge->SetDialog(true);  // the challenge maps were announced before
  stars = 1;
  const int gold = Global::pProp->money();
  Win();
  // Won at 12, so the next offer comes at 12 + 5 = 17 at the earliest and at 12 + 7 = 19 at the
  // latest.
  const int mark = Storage::WinAdvGoldOpenCondition();
  EXPECT_GE(mark, 17);
  EXPECT_LE(mark, 19);
  Wait(4);
  EXPECT_EQ(TextAt("Adv/AdvLayer/Value"), "+" + std::to_string(cf_const::WinAdvGoldNum));
  // Y grows upwards here, so a button stands above Next when its lowest edge is higher than Next's
  // highest one.
  const Rect next = Find<MButton>("Root/Next")->node().WorldBounds();
  for (const char* above : {"Root/Adv", "Root/Home"})
    EXPECT_GT(Find<MButton>(above)->node().WorldBounds().min.y, next.max.y) << above;
  const Rect panel = Find<GameResult::WinNorDialog>()->node().Find("Root")->WorldBounds();
  EXPECT_GT(next.min.y, panel.min.y + 24) << "the way on without the gold stands inside the frame";
  Tap("Adv");
  // Waits up to ten seconds for the reward to be the sole dialog, which means that the advert has
  // ended and the win dialog is gone.
  for (int i = 0; i < 100 && Dialogs() != std::vector<std::string>{"SiginRewardDialog"}; ++i)
    Wait(0.1);
  Tap("Receive");
  Wait(0.5);
  EXPECT_EQ(Global::pProp->money(), gold + cf_const::WinAdvGoldNum);
  EXPECT_EQ(level.nCurLv, 13);
  EXPECT_EQ(resets, 1);

  // This win is at 13, below the mark of 17 to 19, so Adv is the plain way on again.
  Win();
  Wait(4);
  EXPECT_EQ(TextAt("Adv/Word"), "Next") << "not again before the mark";
}

TEST_F(WinDialogs, StandBesideTheBoardsOtherHooks) {
  GameScene::BoardNeighbours& asks = GameScene::neighbours;
  Action<> close = asks.showTooltip("Teacher7");
  Wait(0.3);
  EXPECT_THAT(Dialogs(), ElementsAre("TooltipDialog"));
  close();
  close();  // the board may close it twice: once for a new hint, once when the line fades
  Wait(0.5);
  EXPECT_THAT(Dialogs(), IsEmpty());

  std::string answer;
  // The hook answers even when no advert is shown, so a board that waits for the answer can go on.
  asks.showLvInterstitial([&](const std::string& result) { answer = result; });
  Wait(0.1);
  EXPECT_EQ(answer, "fail") << "no interstitial this early on the road";

  level.nCurLv = 8;
  asks.showBanner(true);
  EXPECT_TRUE(AdManager::I().BannerHasShow());
  asks.showBanner(false);
  EXPECT_FALSE(AdManager::I().BannerHasShow());

  Global::pTask->ModifyTaskTemValue(ExternalTask::TaskType::Block, 6, false);
  asks.clearLevelTasks();
  EXPECT_EQ(Global::pTask->GetTemVale(ExternalTask::TaskType::Block), 0);

  // The hook keeps the best result: 1 rises to 3, and the later 2 changes nothing.
  Global::pStarMapMgr->SetStar(4, 1);
  asks.setStar(4, 3);
  asks.setStar(4, 2);
  EXPECT_EQ(Global::pStarMapMgr->GetStar(4), 3);
}

TEST_F(WinDialogs, AnnounceTheParkOnceAndThenLeadIntoIt) {
  Global::pChallenge->SetDialog(true);  // the challenge maps were announced before
  // Puts the advert's gold off to level 100, so that it does not take the win that should show the
  // park.
  Storage::SetWinAdvGoldOpenCondition(100);
  // The park's banner needs energy to play with; at 0 it would not show.
  DB::User->SetPhysical(5);
  Storage::SetMaxLevel(cf_const::unLockParkLv - 1);
  Win();
  Wait(4);
  EXPECT_THAT(Dialogs(), ElementsAre("WinNorDialog", "UnlockPartyDialog"));
  EXPECT_ANY_THROW(Tap("ParkGo")) << "the banner waits for the buttons";
  Tap("Sure");
  Wait(0.5);
  // Closing the announcement stores that it was made, which keeps it from opening over later wins.
  EXPECT_TRUE(Global::pParkMgr->Dialog());
  Tap("ParkGo");
  EXPECT_ANY_THROW(Tap("ParkGo"));
  Wait(1);
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
}

TEST_F(WinDialogs, NowAndThenShowABannerIntoTheParkInsteadOfAdvertGold) {
  Storage::SetWinAdvGoldOpenCondition(100);
  Global::pParkMgr->SetDialog(true);
  Global::pChallenge->SetDialog(true);
  Global::pChallenge->SetIsReceived(true);  // so that only the park competes for the banner
  DB::User->SetPhysical(1);
  Storage::SetMaxLevel(20);
  Win();
  // Won at 20, the banner moves its mark to 20 + 8 = 28 at the earliest, so the next win, at 21,
  // shows none.
  const int mark = Storage::WinChallengeBannerOpenCondition();
  EXPECT_GE(mark, 28);
  EXPECT_LE(mark, 30);
  Wait(4);
  EXPECT_THAT(Dialogs(), ElementsAre("WinNorDialog"));
  EXPECT_EQ(TextAt("ParkGo/Label"), "The park is open: come and play!");
  Tap("Adv");
  Wait(0.5);

  Win();
  Wait(4);
  EXPECT_EQ(TextAt("ParkGo/Label"), "") << "not again before the mark";
  Tap("Adv");
  Wait(0.5);

  DB::User->SetPhysical(0);
  // The mark is due again, so the lack of energy alone keeps the banner away. The mark then stays
  // at 0, because a banner that was not shown uses up no turn.
  Storage::SetWinChallengeBannerOpenCondition(0);
  Win();
  Wait(4);
  EXPECT_EQ(TextAt("ParkGo/Label"), "") << "not without energy to play";
  EXPECT_EQ(Storage::WinChallengeBannerOpenCondition(), 0);
}

/*
 * Plays whole races and the matching dialog through the driver, with a rival table cut down to one
 * predictable row. The fixture opens the menu at the level that unlocks races, and Start then
 * loads the race scene directly, while the dialog tests go through the search. Outcomes are read
 * from the open dialogs, the ticket count and the stored win and loss record.
 */
#include "board/game/slot_control_base.h"
#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/achievements.h"
#include "data/storage.h"
#include "data/wallet/prop_id.h"
#include "data/wallet/prop_mng.h"
#include "flow/pvp/pvp_dialog.h"
#include "flow/pvp/pvp_game.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

/// A rival that always steps after `seconds` and misses with the chance `fail` in every phase.
cfbt_PVPFighterAI Rival(float seconds, float fail) {
  cfbt_PVPFighterAI row;
  row.id = row.rankLv = 1;
  // Equal bounds take the chance out of the interval, so the waits in the tests can be calculated.
  row.st_min = row.mt_min = row.et_min = seconds;
  row.st_max = row.mt_max = row.et_max = seconds;
  row.sfail = row.mfail = row.efail = fail;
  return row;
}

class Race : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LaunchToMenu();
    Storage::SetMaxLevel(cf_const::unLockPVPLv);
  }

  /// Loads the race as the matching dialog does, and waits for its start.
  GameScene::PVPGame& Start(const cfbt_PVPFighterAI& rival) {
    // Must precede the load, so that the race finds this rival as the only row of the table.
    DataCfg::cfbt_PVPFighterAIs = {rival};
    SceneMgr::SetData("Tickets");
    SceneMgr::LoadScene("PVPGameScene", "MainScene");
    // Long enough for the scene change and the countdown; the check below confirms that the race
    // is running.
    Wait(6);
    auto& race = SceneMgr::objCurScene->Require<GameScene::PVPGame>();
    EXPECT_TRUE(race.IsInBattle());
    return race;
  }

  static const PVPUser& Record() { return DB::AchUser->PVPUser(); }
};

}  // namespace

TEST_F(Race, ARivalThatFillsItsBarLosesTheRaceOnceAndALateWinOpensNothing) {
  GameScene::PVPGame& race = Start(Rival(0.05f, 0));
  // At 2 cells a step, a board of 60 takes the rival 30 steps, or 1.5 seconds. The wait of 60 *
  // 0.05 + 1 = 4 seconds leaves room to spare.
  Wait(race.Race().usable * 0.05 + 1);
  EXPECT_FALSE(race.IsInBattle());
  EXPECT_THAT(Dialogs(), ElementsAre("PVPFailDialog"));
  EXPECT_EQ(Record().pvpLoseNum, 1);
  EXPECT_THAT(driver.Execute("get AchievementUser.pVPUser")["value"].AsString(),
              testing::HasSubstr("\"pvpLoseNum\":1"))
      << "saved at once";

  // Both endings arrive after the loss. Neither may open a second dialog or change the record.
  race.GameWin();
  race.GameFail();
  Wait(1);
  EXPECT_THAT(Dialogs(), ElementsAre("PVPFailDialog"));
  EXPECT_EQ(Record().pvpLoseNum, 1);
  EXPECT_EQ(Record().pvpWinNum, 0);
}

TEST_F(Race, TheRivalMakesUpForTheTimeThePlayerWasAway) {
  // A first-phase miss chance above 100 keeps the rival still while the player is here.
  GameScene::PVPGame& race = Start(Rival(5, 101));
  // Covers two of the rival's five-second steps, both of which miss.
  Wait(12);
  EXPECT_EQ(race.Race().fighterProgressValue, 0);
  driver.Execute("background");
  driver.Execute("skip 30");
  driver.Execute("foreground");
  // A frame passes on each side of the absence.
  EXPECT_NEAR(race.Race().fighterProgressValue, 30.0 / race.Race().usable / 5, 1e-3);
}

TEST_F(Race, LosingTheNetworkLosesTheRaceWithATip) {
  GameScene::PVPGame& race = Start(Rival(5, 101));
  Device::Get().settings().Set("flightMode", true);
  // The loss does not come at once, so the test allows a few seconds for it.
  Wait(3.5);
  EXPECT_FALSE(race.IsInBattle());
  EXPECT_THAT(Dialogs(), ElementsAre("PVPFailDialog", "TipDialog"));
  EXPECT_EQ(Record().pvpLoseNum, 1);
}

TEST_F(Race, AUsedUpPropIsLockedSinceNothingCanBeBoughtInARace) {
  // Modify takes a difference, not a total: subtracting the current count leaves 0 hints, and 1
  // minus the count leaves one refresh.
  Global::pProp->Modify(PropID::Hint, -Global::pProp->GetProp(PropID::Hint), false, "");
  Global::pProp->Modify(PropID::Refresh, 1 - Global::pProp->GetProp(PropID::Refresh), false, "");
  Start(Rival(5, 101));
  const auto reachable = [this](const std::string& ending) {
    const platform::Json look = driver.Execute("look");
    for (const platform::Json& button : look["buttons"].AsArray())
      if (button["path"].AsString().ends_with(ending)) return true;
    return false;
  };
  EXPECT_FALSE(reachable("LayerProp/Hint"));
  EXPECT_TRUE(reachable("LayerProp/Refresh"));
  // Uses the last refresh, so the same button changes from reachable to locked within the race.
  Tap("LayerProp/Refresh");
  Wait(2);
  EXPECT_EQ(Global::pProp->GetProp(PropID::Refresh), 0);
  EXPECT_FALSE(reachable("LayerProp/Refresh")) << "no offer to buy one";
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
}

namespace {

bool Shown(const std::string& path) {
  // Looks only in the topmost dialog, so one has to be open. A path that is not found counts as
  // not shown.
  const Node* node = SceneMgr::showingDialogs.back()->Find(path);
  return node && node->IsLive();
}

}  // namespace

TEST_F(Race, TheMatchIsPaidByATicketOrElseByAnAdvert) {
  for (const int tickets : {0, 2}) {
    // Brings the count to exactly 0 or 2, whatever the profile held before. The dialog is closed
    // at the end of each round, so the next one opens with the new count.
    Global::pProp->Modify(PropID::PVPTicket, tickets - Global::pProp->pvpticket(), false, "");
    SceneMgr::AddNode<PVPDialog>("Prefab/PVPDialog");
    Wait(0.5);
    EXPECT_EQ(Shown("Root/Match/Ticket"), tickets > 0);
    EXPECT_EQ(Shown("Root/Match/Video"), tickets == 0);
    EXPECT_EQ(TextAt("Tickets/Value"), std::to_string(tickets));
    Tap("Root/Close");
    Wait(0.5);
  }
}

TEST_F(Race, TheSearchCountsItsSecondsAndStartsTheRaceWithTheRivalsLook) {
  Global::pProp->Modify(PropID::PVPTicket, 2 - Global::pProp->pvpticket(), false, "");
  SceneMgr::AddNode<PVPDialog>("Prefab/PVPDialog");
  Wait(0.5);
  Tap("Root/Match");
  EXPECT_EQ(TextAt("Match/Label"), "Searching");
  EXPECT_FALSE(Shown("Root/Help")) << "nothing else to do while it searches";
  // The label gains one dot per second of searching, in step with the seconds in the message.
  Wait(1);
  EXPECT_EQ(TextAt("Match/Label"), "Searching.");
  EXPECT_EQ(TextAt("Root/Searching"), "Looking for a rival… 1s");
  Wait(1);
  EXPECT_EQ(TextAt("Match/Label"), "Searching..");
  // Leaves time for the search to end and the race scene to load. The ticket is checked only after
  // that: 2 less 1.
  Wait(10);
  EXPECT_EQ(SceneMgr::sCurSceneName, "PVPGameScene");
  EXPECT_EQ(SceneMgr::sEnterIn, "MainScene");
  EXPECT_EQ(Global::pProp->pvpticket(), 1) << "one ticket, once the race has loaded";
  auto& race = SceneMgr::objCurScene->Require<GameScene::PVPGame>();
  EXPECT_EQ(race.StartType(), "Tickets");
  EXPECT_NE(TextAt("Rival/Name/Value"), "Rival") << "the rival's own name";
}

TEST_F(Race, ASearchThatTimesOutGoesBackToTheStart) {
  Global::pProp->Modify(PropID::PVPTicket, 1 - Global::pProp->pvpticket(), false, "");
  PVPDialog& dialog = SceneMgr::AddNode<PVPDialog>("Prefab/PVPDialog");
  // Shortens the timeout before the search starts, so that it expires before a rival turns up.
  dialog.connectTimeout = 1;
  Wait(0.5);
  Tap("Root/Match");
  Wait(1.5);
  EXPECT_THAT(Dialogs(), ElementsAre("PVPDialog", "TipDialog"));
  EXPECT_EQ(TextAt("Root/Message"), "No rival could be found. Please try again later.");
  Tap("Buttons/Yes");
  Wait(0.5);
  EXPECT_EQ(TextAt("Match/Label"), "Race");
  EXPECT_TRUE(Shown("Root/Help"));
  // A search that fails costs nothing: the one ticket is still there.
  EXPECT_EQ(Global::pProp->pvpticket(), 1);
}

TEST_F(Race, TheBackKeyAnswersOnlyWhatATapCouldReach) {
  SceneMgr::AddNode<PVPDialog>("Prefab/PVPDialog");
  Wait(0.5);
  Tap("Root/Help");
  Wait(0.5);
  Back();
  Wait(0.5);
  EXPECT_THAT(Dialogs(), ElementsAre("PVPDialog")) << "the help first";
  Back();
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::IsEmpty());

  // A rival that always misses in its first phase cannot end the race while the back key is being
  // tried.
  DataCfg::cfbt_PVPFighterAIs = {Rival(5, 101)};
  SceneMgr::LoadScene("PVPGameScene", "MainScene");
  // This moment falls within the countdown, and the three seconds further down lead past it.
  Wait(2.5);
  Back();
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::IsEmpty()) << "the countdown covers the close button";
  Wait(3);
  Back();
  Wait(0.5);
  // Once the race runs, the back key brings up a tip.
  EXPECT_THAT(Dialogs(), ElementsAre("TipDialog"));
}

// The adventure level played by taps through the real game: it is entered the one way there is,
// through Global::GoAdventureLevel, since no screen offers it to players.

#include <cstdlib>

#include "board/game/game_scene_base.h"
#include "board/game/slot_control_base.h"
#include "board/game/slot_item.h"
#include "board/rules/pair_search.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/storage.h"
#include "engine/draw/image.h"
#include "flow/adventure/adventure_level_mgr.h"
#include "flow/adventure/adventure_script.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The level's characters stand on these cells, from 0 in grid order.
constexpr int kChick = 36;
constexpr int kHome = 5;
// Two tiles of one picture side by side, the first of them under a cover.
constexpr int kCovered = 13;
constexpr int kSameKind = 7;

class AdventureJourney : public GameTest {
 protected:
  void Enter(const std::string& language = "English") {
    driver.Execute("set LanguageIdentify \"" + language + "\"");
    LaunchToMenu();
    Global::GoAdventureLevel("MainScene", false);
    Settle();
    ASSERT_EQ(SceneMgr::sCurSceneName, "AdventureGameScene");
  }

  /// The shown texts that do not fit.
  std::vector<std::string> Overflows() {
    std::vector<std::string> paths;
    const platform::Json look = driver.Execute("look");
    for (const platform::Json& text : look["texts"].AsArray())
      if (text["overflow"].AsBool()) paths.push_back(text["path"].AsString());
    return paths;
  }

  GameScene::SlotControlBase& Slots() { return *Global::pMain->pSlotCtrl; }
  std::string Status() { return driver.Execute("board")["status"].AsString(); }

  /// Waits for the board to take taps, or to have ended.
  void Settle() {
    for (int tenths = 0; tenths < 100; ++tenths) {
      if (SceneMgr::sCurSceneName == "AdventureGameScene" && Global::pMain &&
          (Status() == "Playing" || Status() == "Win" || Status() == "Lost"))
        return;
      Wait(0.1);
    }
    FAIL() << "the board never settled";
  }

  /// A finger on the cell, where the player sees it.
  void TapCell(int index) {
    const platform::Json cell = driver.Execute("board")["cells"].AsArray()[index];
    ASSERT_TRUE(cell["reachable"].AsBool()) << "cell " << index;
    driver.Tap(Vec2(cell["x"].AsFloat(), cell["y"].AsFloat()));
  }

  /// Links the board's first linkable pair; false when there is none.
  bool LinkAPair() {
    const std::optional<linkboard::HintPair> pair = linkboard::FindHintPair(Slots().board);
    if (!pair) return false;
    TapCell(pair->a);
    TapCell(pair->b);
    Wait(0.4);
    Settle();
    return true;
  }

  bool WayHome() {
    return Adventure::SlotLink(platform::Json::Parse(R"({"start": 37, "end": [6]})"), Slots().board)
        .has_value();
  }

  Node& Decor(const std::string& name) {
    return Global::pMain->node().At("Node/Board/Scenery/" + name);
  }

  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("ZELLORA_SHOTS"))
      driver.Shot(std::string(folder) + "/adventure_" + name + ".png");
  }
};

TEST_F(AdventureJourney, TheChickIsLedHomeByTapsAndTheLevelIsWon) {
  Enter();
  Shot("start");
  EXPECT_FALSE(Decor("Arrow").active()) << "the way is not open yet";
  EXPECT_EQ(Decor("Chick").At("Body").Get<Image>()->sprite.name(), "Modes/Adventure/chick")
      << "the level's start wakes the chick";
  std::vector<int> reported;
  DispatcherMgr::On(
      "Trigger_TouchSlotTypeEvent",
      [&reported](int count, const GameScene::SlotItem&) { reported.push_back(count); });

  // The chick takes the selection; its home, with no way there, gives it up again.
  TapCell(kChick);
  EXPECT_EQ(Slots().ltSlotSelect.size(), 1u);
  TapCell(kHome);
  EXPECT_THAT(reported, ElementsAre(0, 1)) << "the second event cell keeps the first selected";
  EXPECT_THAT(Slots().ltSlotSelect, IsEmpty());

  // A covered tile and an uncovered one of the same picture make a pair.
  const Vec2 perch = Decor("Butterfly").localPosition();
  TapCell(kCovered);
  TapCell(kSameKind);
  Wait(0.4);
  Settle();
  EXPECT_FALSE(Slots().board[kCovered].HasTile());
  for (int pair = 2; pair <= 3; ++pair) ASSERT_TRUE(LinkAPair());
  EXPECT_EQ(Decor("Butterfly").localPosition(), perch);
  const std::optional<linkboard::HintPair> fourth = linkboard::FindHintPair(Slots().board);
  ASSERT_TRUE(fourth);
  TapCell(fourth->a);
  TapCell(fourth->b);
  Wait(0.6);
  EXPECT_NE(Status(), "Playing") << "the board waits while the butterfly lands";
  Settle();
  EXPECT_NE(Decor("Butterfly").localPosition(), perch) << "the fourth pair sends it to a cell";
  Shot("butterfly");

  // The arrow shows the way open; a shuffle of a dead board may close it again for a while.
  while (!Decor("Arrow").active() || !WayHome())
    ASSERT_TRUE(LinkAPair()) << "the way home never opened";
  ASSERT_TRUE(Slots().IsNotEmtyKinds()) << "the way opens before the board is empty";
  Shot("open");

  TapCell(kChick);
  TapCell(kHome);
  EXPECT_FALSE(Decor("Arrow").active());
  Wait(0.3);
  Shot("path");
  EXPECT_THAT(Dialogs(), ElementsAre("WaitingDialog")) << "the chick hops first, and nothing else";
  Wait(2);
  EXPECT_THAT(Dialogs(), ElementsAre("VictoryDialog"));
  EXPECT_EQ(DB::User->AdventureMaxLv(), 1);
  EXPECT_THAT(Overflows(), IsEmpty());
  Shot("victory");

  Tap("Next");
  Wait(2);
  EXPECT_EQ(SceneMgr::sCurSceneName, "GameScene") << "on to the newest road level";
}

TEST_F(AdventureJourney, TimeRunsOutIntoTheFailureDialogWhichPlaysTheLevelAgain) {
  Enter("ChineseSimplified");
  EXPECT_THAT(Overflows(), IsEmpty());
  Shot("start_zh");
  const int tiles = static_cast<int>(Slots().board.TileIndexes().size());
  const Vec2 perch = Decor("Butterfly").localPosition();
  for (int pair = 0; pair < 4; ++pair) ASSERT_TRUE(LinkAPair());
  Wait(121);
  EXPECT_THAT(Dialogs(), ElementsAre("FailureDialog")) << "no revive offer in this mode";
  EXPECT_EQ(Status(), "Lost");
  EXPECT_THAT(Overflows(), IsEmpty());
  Shot("failure");

  Tap("Restart");
  Wait(1);
  Settle();
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_EQ(Status(), "Playing");
  EXPECT_EQ(static_cast<int>(Slots().board.TileIndexes().size()), tiles);
  EXPECT_EQ(Decor("Butterfly").localPosition(), perch) << "the decorations start over";
  EXPECT_FALSE(Decor("Arrow").active()) << "and the level's start sets them up again";
  EXPECT_EQ(driver.Execute("board")["time"].AsInt(), 120);

  TapCell(kChick);
  Wait(121);
  EXPECT_THAT(Dialogs(), ElementsAre("FailureDialog"));
  Tap("Home");
  Wait(2);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
  EXPECT_EQ(DB::User->AdventureMaxLv(), 0);
}

TEST_F(AdventureJourney, AnEmptiedBoardWinsTheAdventureLeavingTheRoadAlone) {
  Enter();
  const int road = Storage::MaxLevel();
  while (Status() == "Playing") ASSERT_TRUE(LinkAPair()) << "a dead board";
  Wait(4);
  EXPECT_THAT(Dialogs(), ElementsAre("VictoryDialog"));
  EXPECT_EQ(Storage::MaxLevel(), road);
  Shot("victory_emptied");
  EXPECT_EQ(DB::User->AdventureMaxLv(), 1);
  Back();  // the victory dialog's back key goes home
  Wait(2);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
}

}  // namespace

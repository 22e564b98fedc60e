/*
 * Plays whole levels on a full board screen, frame by frame, by tapping tiles and prop buttons. A
 * typical test sets a level number, starts the level, waits for the Playing status and then checks
 * the tiles, score, clock or status. SetUp ties the screen to the level and record managers
 * through Global and puts lambdas in place of the neighbouring screens, so their calls end up in
 * fixture fields or in a test's own lists. Many waits are tied to durations in the scene text or
 * the game, so a change to those timings has to be followed here.
 */
#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/game/slot_control_base.h"
#include "board/game/slot_item.h"
#include "board/hud/combo_crl.h"
#include "board/hud/score_star_progress.h"
#include "board/hud/time_progress.h"
#include "board/level_mgr/level_mgr.h"
#include "board/levels/level_config.h"
#include "board/save/record_level_mgr.h"
#include "data/config/const_tables.h"
#include "data/profile_test.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"

namespace {

// A whole board screen, built here because its template belongs to the screens.
constexpr const char* kScene = R"({"size": [720, 1280],
  "GameScene.GameSceneBase": {"pTimer": "Timer", "pCombo": "Combo", "pScore": "Score",
    "pSlotCtrl": "Board", "pJudgeCtrl": "Board", "pMenuCtrl": "Menu", "pPropCtrl": "Props",
    "pAniBoomCtrl": "Blast"},
  "children": {
    "Blast": {"active": false, "AnimatorControl": {},
              "Animator": {"play": "blast", "clips": {"blast": {"length": 0.9}}}},
    "Timer": {"TimeProgress": {}},
    "Props": {"PropControl": {"pPropHint": "Hint", "pPropRefresh": "Refresh",
                              "pPorpAtlas": "Atlas", "pPropMagicStick": "MagicStick"},
      "children": {
        "Hint": {"Image": {"solid": true}, "MButton": {"onClick": "Props:ClickBtnHint"},
          "PropExpendControl": {"textui": "Count", "objBtnBuy": "Buy", "kProp": "Hint",
                                "objLock": "Lock", "objFree": "Free"},
          "children": {"Count": {"Text": {}}, "Buy": {}, "Lock": {}, "Free": {}}},
        "Refresh": {"Image": {"solid": true}, "MButton": {"onClick": "Props:ClickBtnRefresh"},
          "PropExpendControl": {"textui": "Count", "objBtnBuy": "Buy", "kProp": "Refresh",
                                "objLock": "Lock", "objFree": "Free"},
          "children": {"Count": {"Text": {}}, "Buy": {}, "Lock": {}, "Free": {}}},
        "Atlas": {"Image": {"solid": true}, "MButton": {"onClick": "Props:ClickBtnReplaceTheme"},
          "PropExpendControl": {"textui": "Count", "objBtnBuy": "Buy", "kProp": "Atlas",
                                "objLock": "Lock", "objFree": "Free"},
          "children": {"Count": {"Text": {}}, "Buy": {}, "Lock": {}, "Free": {}}},
        "MagicStick": {"Image": {"solid": true}, "MButton": {"onClick": "Props:ClickBtnMagicStick"},
          "PropExpendControl": {"textui": "Count", "objBtnBuy": "Buy", "kProp": "MagicStick",
                                "objLock": "Lock", "objFree": "Free"},
          "children": {"Count": {"Text": {}}, "Buy": {}, "Lock": {}, "Free": {}}}}},
    "Combo": {"ComboCrl": {"tfCombo": "Label", "textCombo": "Label"},
              "children": {"Label": {"active": false, "Text": {}}}},
    "Score": {"size": [600, 30], "Image": {"solid": true},
              "ScoreStarProgress": {"imgProgress": ".", "ttSocre": "Value"},
              "children": {"Value": {"Text": {}, "Language.LanguageText": {"key": "BoardScore"}}}},
    "Menu": {"MenuControl": {"textLevel": "Level", "textMultil": "Layers/Text",
               "textRecover": "Refills/Text", "textCountdown": "Countdown/Text",
               "tfMultil": "Layers", "tfRecover": "Refills", "tfCountdown": "Countdown"},
             "children": {"Level": {"Text": {}, "Language.LanguageText": {"key": "LevelNumber"}},
               "Layers": {"children": {"Text": {"Text": {}}}},
               "Refills": {"children": {"Text": {"Text": {}}}},
               "Countdown": {"children": {"Text": {"Text": {}}}}}},
    "Board": {"size": [700, 840],
      "GameScene.SlotControl": {"pJudgeCtrl": ".", "pSlotItem": "Cell", "tfSelect": "Select",
        "tfAniLayer": "Effects", "tfCentent": "Cells", "pLinkFailCtrl": "LinkFail",
        "pAniCtrlHammer": "Hammer"},
      "GameScene.JudgeControl": {"tfCellStar": "Star", "tfHCellLine": "LineH",
        "tfVCellLine": "LineV", "tfCCellLine": "Joint", "tfStarPos": "Score",
        "circleParent": "Lines", "lineParent": "Lines", "starParent": "Stars"},
      "children": {"Cells": {}, "Lines": {}, "Stars": {}, "Effects": {},
        "LinkFail": {"GameScene.LinkFailControl": {"tfCellLineH": "FailH", "tfCellLineV": "FailV",
            "tfCellCircle": "Turn", "tfCellError": "Error", "circleParent": "Marks",
            "lineParent": "Route"},
          "children": {"Route": {}, "Marks": {},
            "FailH": {"active": false, "Image": {"solid": true}},
            "FailV": {"active": false, "Image": {"solid": true}},
            "Turn": {"active": false, "children": {"Text": {"Text": {}}}},
            "Error": {"active": false, "Image": {"solid": true}}}},
        "Cell": {"active": false, "size": [80, 80], "Image": {"solid": true}, "MButton": {},
          "GameScene.SlotItem": {"image": "Face", "imageBg": "Plate", "imgBoom": "Fuse",
            "imgBlock": "Block", "imgBlindfold": "Cover", "tfGameProps": "Props"},
          "children": {"Plate": {"Image": {"solid": true}}, "Face": {"Image": {}},
            "Block": {"Image": {"solid": true}}, "Fuse": {"Image": {"fill": "Radial"}},
            "Cover": {"Image": {"solid": true}},
            "Props": {"children": {"None": {"active": false}, "Eliminate": {"active": false}}}}},
        "Select": {"Image": {"solid": true}},
        "Hammer": {"active": false, "AnimationControl": {"bDestroy": true},
          "Animator": {"clips": {"hammer": {"length": 0.5, "events": [[0.22, "hit"]]}}}},
        "Star": {"size": [30, 30], "Image": {"solid": true}},
        "LineH": {"Image": {"solid": true}}, "LineV": {"Image": {"solid": true}},
        "Joint": {"Image": {"solid": true}}}}}})";

// Serves TEST_P and TEST_F alike. GetParam, the level number, may only be called in the TEST_P.
class BoardScene : public ProfileTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    LevelConfig::Load();
    // Set here so that the tests do not depend on the values in the tables. LinkAPair relies on
    // two tiles to a link, and the bomb test waits 31 seconds to outlast the 30-second fuse.
    cf_const::linkNum = 2;
    cf_const::kindNum = 16;
    cf_const::sizeSlotMax = 110;
    cf_const::boomTime = 30;
    cf_const::nomoveNum = 4;
    // The tables' own level times, as on the first stretch of the road.
    difficulty_const::openLevel = 1000;
    // Both pointers lead to the one manager whose nCurLv the tests set.
    Global::pLevel = Global::pNorLevel = &levels;
    Global::pRecordMgr = &record;
    // Calls the follow-up at once, so a win goes on without a banner on screen; the requested
    // seconds are kept for a later check.
    GameScene::neighbours.showSuccess = [this](float seconds, Action<> then) {
      banner = seconds;
      then();
    };
    GameScene::neighbours.openWin = [this] { ++wins; };
    // Built last, so that the scene finds the globals and neighbours in place from its first
    // frame.
    scene = Build(kScene).Get<GameScene::GameSceneBase>();
    Step();
  }
  void TearDown() override {
    ProfileTest::TearDown();
    // The managers are members of the fixture and die with it, so Global must not keep their
    // addresses. The lambdas in neighbours are cleared for the same reason: they hold this or the
    // locals of a test.
    Global::pLevel = Global::pNorLevel = nullptr;
    Global::pRecordMgr = nullptr;
    GameScene::neighbours = {};
  }

  /// Links the hint pair, as a player tapping both tiles would.
  void LinkAPair() {
    GameScene::SlotControlBase& board = *scene->pSlotCtrl;
    const std::optional<linkboard::HintPair> pair = linkboard::FindHintPair(board.board);
    // A failed ASSERT leaves this helper but not the test that called it, which is why the playing
    // loops look at HasFatalFailure afterwards.
    ASSERT_TRUE(pair);
    board.ClickBtnSlot(board.Cell(pair->a));
    board.ClickBtnSlot(board.Cell(pair->b));
  }
  /// Every tile of the board is drawn, so a player can see and tap it.
  void ExpectTilesShown() {
    const GameScene::SlotControlBase& board = *scene->pSlotCtrl;
    for (const int tile : board.board.TileIndexes()) {
      const Node& cell = board.Cell(tile).node();
      // LinkAPair taps through the board's data and would link a tile that nobody can see. This
      // check catches one that an animation left hidden or shrunk to nothing.
      EXPECT_TRUE(cell.IsLive() && cell.scale.x > 0 && cell.scale.y > 0) << "the tile at " << tile;
    }
  }
  /// The kind on each cell, 0 for none.
  std::vector<int> Kinds() const {
    std::vector<int> kinds;
    for (const linkboard::Cell& cell : scene->pSlotCtrl->board.Cells())
      kinds.push_back(cell.HasTile() ? cell.nKind : 0);
    return kinds;
  }
  // Steps until the board is the player's again, for at most 600 frames. A won level ends the wait
  // too, since it has no more play to wait for. Running out of frames is not reported, so a test
  // that depends on Playing has to check the status itself.
  void WaitForPlay() {
    for (int frames = 0; frames < 600 && scene->kGameStatus != GameStatus::Playing; ++frames) {
      if (scene->kGameStatus == GameStatus::Win) return;
      Step();
    }
  }

  LevelMgr levels;
  RecordLevelMgr record;
  Ref<GameScene::GameSceneBase> scene;
  float banner = 0;
  int wins = 0;
};

// An automatic player: every kind of level, won by tapping the hint pair of each moment.
TEST_P(BoardScene, LevelsOfEveryKindArePlayedByTapsToTheirWin) {
  // Plain, slides, slides with hammers, covers, a bomb with hammers, layers, refills, countdown.
  levels.nCurLv = GetParam();
  scene->InitLevel();
  WaitForPlay();
  ASSERT_EQ(scene->kGameStatus, GameStatus::Playing);
  // The 200 is a bound for a level that does not end, not an expected number of links. The loop
  // normally stops when openWin raises wins.
  for (int pair = 0; pair < 200 && wins == 0; ++pair) {
    // The status turns to Win before openWin is called. In between there is no pair left to link,
    // so the loop just lets time pass.
    if (scene->kGameStatus == GameStatus::Win) {
      Wait(1);
      continue;
    }
    LinkAPair();
    if (HasFatalFailure()) return;
    // A link can set off slides or hammer blows. The fixed wait gives them time to begin, and
    // WaitForPlay then waits for the board to be handed back.
    Wait(0.7);
    WaitForPlay();
    ExpectTilesShown();
  }
  // Extra time in which a second win would show itself, so the count below means exactly one.
  Wait(3);
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(scene->pSlotCtrl->IsNotEmtyKinds());
  // The field starts at 0, so this also shows that the win did ask for its banner.
  EXPECT_GE(banner, 1.5f);
  EXPECT_GE(scene->pScore->GetScore(), levels.pRootLv->nUsableSlotCount)
      << "a point for every cell of every path";
}

TEST_F(BoardScene, AnEmptiedBoardWinsOnceWhateverChecksItAgain) {
  levels.nCurLv = 2;
  scene->InitLevel();
  WaitForPlay();
  for (int pair = 0; pair < 200 && scene->kGameStatus != GameStatus::Win; ++pair) {
    LinkAPair();
    if (HasFatalFailure()) return;
    Wait(0.7);
    WaitForPlay();
  }
  ASSERT_EQ(scene->kGameStatus, GameStatus::Win);
  // A shuffle or a prop that meets the empty board asks again, as a second tap on a prop did.
  EXPECT_TRUE(scene->pSlotCtrl->CheckWin());
  // CheckWin goes on answering true for an empty board. What must not follow is a second openWin,
  // and four seconds give it time to appear.
  Wait(4);
  EXPECT_EQ(wins, 1);
}

TEST_F(BoardScene, HammerTilesStrikeOneAfterAnother) {
  levels.nCurLv = 1;
  scene->InitLevel();
  WaitForPlay();
  GameScene::SlotControlBase& board = *scene->pSlotCtrl;
  // Every tile carries a hammer, so one link sets off a strike on every other pair in turn.
  for (const int tile : board.board.TileIndexes())
    board.board.SetProp(tile, GamePropType::Eliminate);
  // The link takes one pair itself and each blow takes one of the others: 20 tiles are 10 pairs,
  // so 9 strikes.
  const int strikes = static_cast<int>(board.board.TileIndexes().size()) / 2 - 1;
  // The checks look at the first two blows one by one and then wait for the rest, so there must be
  // a third.
  ASSERT_GE(strikes, 3);
  LinkAPair();
  // A reference, so that each check reads the count of that moment.
  const int& chain = scene->pCombo->comboNum;
  // A hammer flies for 0.5 s and lands its blow 0.22 s into its swing.
  Wait(0.6);
  EXPECT_EQ(chain, 0) << "the link itself; no blow has landed yet";
  // A strike takes 0.5 + 0.22 = 0.72 seconds, so blows land at 0.72, 1.44, 2.16 and so on. The
  // looks at 0.6, 0.9 and 1.62 seconds fall clear of those moments, and each sees a settled count.
  Wait(0.3);
  EXPECT_EQ(chain, 1) << "the first strike has landed, and only it";
  Wait(0.72);
  EXPECT_EQ(chain, 2);
  EXPECT_EQ(scene->kGameStatus, GameStatus::Waiting) << "the board waits for the last blow";
  // One more interval for each blow still to come. With 9 strikes the clock reaches 1.62 + 7 *
  // 0.72 = 6.66 seconds, just past the ninth blow at 6.48.
  Wait(0.72 * (strikes - 2));
  EXPECT_EQ(chain, strikes);
  EXPECT_FALSE(board.IsNotEmtyKinds());
}

TEST_F(BoardScene, ABurntFuseLosesTheLevelAndARevivePlaysOnWithoutBombs) {
  std::vector<GameScene::LostType> losses;
  GameScene::neighbours.openRevive = [&](GameScene::LostType kind) { losses.push_back(kind); };
  levels.nCurLv = 58;
  scene->InitLevel();
  WaitForPlay();
  GameScene::SlotControlBase& board = *scene->pSlotCtrl;
  // A negative index would mean a level without a bomb, on which the rest of the test would prove
  // nothing.
  ASSERT_GE(board.board.BoomIndex(), 0);
  // Longer than the 30-second fuse, so one lit by the deal would have burnt down by now.
  Wait(40);
  EXPECT_TRUE(losses.empty()) << "nothing burns before the first tap";

  const int tile = board.board.TileIndexes().front();
  // One tap selects a tile and links nothing, yet it is enough to light the fuse.
  board.ClickBtnSlot(board.Cell(tile));
  Wait(31);
  ASSERT_EQ(losses.size(), 1u);
  EXPECT_EQ(losses[0], GameScene::LostType::BoomBlasts);
  EXPECT_EQ(scene->kGameStatus, GameStatus::Lost);

  scene->SetGameStatus(GameStatus::Playing);
  scene->RebirthLevel(GameScene::LostType::BoomBlasts);
  EXPECT_FALSE(board.IsHaveBoom()) << "no more bombs on this layer";
  for (int pair = 0; pair < 100 && wins == 0; ++pair) {
    // After the last link the status is no longer Playing while openWin is still to come, and
    // LinkAPair would fail for want of a pair.
    if (scene->kGameStatus == GameStatus::Playing) LinkAPair();
    if (HasFatalFailure()) return;
    Wait(0.7);
    WaitForPlay();
  }
  Wait(3);
  EXPECT_EQ(wins, 1);
  // A second entry would mean that a fuse burnt down again after the revive.
  EXPECT_EQ(losses.size(), 1u);
}

// The normal road's screen keeps the level in progress and gives it back after a restart.
TEST_F(BoardScene, TheNormalScreenResumesTheSameBoardScoreAndTime) {
  // The fixture's screen is a GameSceneBase. This test needs a GameMain, so the first one has to
  // go before the other is built.
  scene->node().Destroy();
  levels.nCurLv = 10;
  std::string json = kScene;
  // "GameSceneBase" has 13 letters, and its first match is the component's name, so the scene is
  // the same except that its class becomes "GameScene.GameMain".
  json.replace(json.find("GameSceneBase"), 13, "GameMain");
  // Used for the first start and for the restart. There is no InitLevel here: this screen opens
  // its level by itself.
  const auto start = [&] {
    scene = Build(json).Get<GameScene::GameSceneBase>();
    Wait(1.2);
    WaitForPlay();
  };
  start();
  ASSERT_EQ(scene->kGameStatus, GameStatus::Playing);
  for (int pair = 0; pair < 6; ++pair) {
    LinkAPair();
    Wait(0.7);
    WaitForPlay();
  }
  // Lets the clock move on, so that a restart which began the time anew would show.
  Wait(2);
  record.SaveData();
  // Copied, because the scene that owns the board is destroyed below. No frame passes between
  // SaveData and these three lines, so they hold just what was saved.
  const linkboard::Board before = scene->pSlotCtrl->board;
  const int score = scene->pScore->GetScore();
  const int seconds = scene->pTimer->Time();
  ASSERT_GT(score, 0);

  scene->node().Destroy();
  Step();
  start();
  const linkboard::Board& after = scene->pSlotCtrl->board;
  for (int i = 0; i < before.Size(); ++i) {
    EXPECT_EQ(after[i].HasTile(), before[i].HasTile()) << i;
    // Kinds are compared only where there is a tile; what an empty cell keeps in nKind does not
    // matter.
    EXPECT_EQ(after[i].HasTile() ? after[i].nKind : 0, before[i].HasTile() ? before[i].nKind : 0)
        << i;
  }
  EXPECT_EQ(scene->pScore->GetScore(), score);
  // Equal even though more than a second has passed since the rebuild: the resumed clock stands
  // still until the player acts.
  EXPECT_EQ(scene->pTimer->Time(), seconds);
  // One for each of the six links made before the restart, so the counters were resumed as well.
  EXPECT_EQ(scene->pJudgeCtrl->counters.nEliminate, 6);
}

TEST_F(BoardScene, TheTutorialLevelEndsWithItsScriptAndCountsAsPassedWithThreeStars) {
  std::vector<std::pair<int, int>> stars;
  GameScene::neighbours.setStar = [&](int level, int star) { stars.emplace_back(level, star); };
  scene->node().Destroy();
  levels.nCurLv = 0;
  std::string json = kScene;
  json.replace(json.find("GameSceneBase"), 13, "GameMain");
  scene = Build(json).Get<GameScene::GameSceneBase>();
  Wait(1);
  // The scene text contains no tutorial, so the test itself sends the event that ends the script.
  DispatcherMgr::Emit("TutorialsEnd");
  Wait(0.5);
  EXPECT_EQ(levels.nCurLv, 0) << "the next level follows after a second";
  // The two looks, 0.5 and 1.1 seconds after the event, lie on either side of the one-second
  // delay.
  Wait(0.6);
  EXPECT_EQ(levels.nCurLv, 1);
  EXPECT_EQ(Storage::MaxLevel(), 1);
  // The pair is level 0 with three stars, and the single entry shows that they were given once.
  EXPECT_THAT(stars, testing::ElementsAre(std::pair(0, 3)));
}

TEST_F(BoardScene, PropsAreSpentFromTheWalletThenOfferedForSale) {
  std::vector<std::string> offers;
  // The two offers leave different texts, "Hint" here and "Hint AdHint" from the buy dialog, so
  // the list shows which of them opened and in what order.
  GameScene::neighbours.openDirectPurchase = [&](PropID id) { offers.push_back(EnumName(id)); };
  GameScene::neighbours.openBuyProp = [&](PropID id, const std::string& place, int, int, Action<>) {
    offers.push_back(EnumName(id) + " " + place);
  };
  levels.nCurLv = 5;
  scene->InitLevel();
  WaitForPlay();
  // Modify takes a difference, so this leaves exactly one hint whatever the profile began with:
  // from 3 it adds -2.
  Global::pProp->Modify(PropID::Hint, 1 - Global::pProp->hint(), true, "");
  Node& props = scene->node().At("Props");
  ASSERT_TRUE(props.At("Hint").Get<MButton>()->ClickSelf());
  EXPECT_TRUE(scene->pJudgeCtrl->IsHaveLineHint()) << "the hint pair's path is drawn";
  EXPECT_EQ(Global::pProp->hint(), 0);
  EXPECT_FALSE(props.At("MagicStick").Get<MButton>()->ClickSelf()) << "locked without a bomb";
  // The click is accepted with an empty wallet too. Nothing is spent, and both offers open
  // instead.
  ASSERT_TRUE(props.At("Hint").Get<MButton>()->ClickSelf());
  EXPECT_EQ(Global::pProp->hint(), 0);
  EXPECT_THAT(offers, testing::ElementsAre("Hint", "Hint AdHint"));
}

TEST_F(BoardScene, AnEarlyLevelShowsWhyTwoEqualTilesWouldNotLink) {
  std::vector<std::string> tooltips;
  int closed = 0;
  // The action returned here is what the game calls to take the tooltip away, so closed counts
  // those calls.
  GameScene::neighbours.showTooltip = [&](const std::string& key) -> Action<> {
    tooltips.push_back(key);
    return [&] { ++closed; };
  };
  levels.nCurLv = 2;
  scene->InitLevel();
  WaitForPlay();
  GameScene::SlotControlBase& board = *scene->pSlotCtrl;
  // Applies the link rule directly, so the loops below can pick a pair that the game has to
  // refuse.
  const linkboard::LinkGrid grid(board.board);
  std::optional<std::pair<int, int>> refused;
  for (const linkboard::Board::KindList& list : board.board.Kinds()) {
    for (size_t i = 0; i < list.ids.size() && !refused; ++i) {
      // Starts after i so that no pair is tried twice; the test of refused keeps the first one
      // found.
      for (size_t j = i + 1; j < list.ids.size() && !refused; ++j) {
        // The kind lists hold tile ids, which must be turned into cell indexes before a place can
        // be looked up.
        const int a = board.board.IndexOfId(list.ids[i]);
        const int b = board.board.IndexOfId(list.ids[j]);
        if (!grid.Link(board.board.LocOf(a), board.board.LocOf(b))) refused = std::pair(a, b);
      }
    }
  }
  ASSERT_TRUE(refused) << "a full board has equal tiles that cannot link";
  board.ClickBtnSlot(board.Cell(refused->first));
  board.ClickBtnSlot(board.Cell(refused->second));
  ASSERT_EQ(tooltips.size(), 1u);
  EXPECT_EQ(scene->kGameStatus, GameStatus::Playing) << "a refused pair gives the board back";
  Node& route = scene->node().At("Board/LinkFail/Route");
  // The route is drawn as child nodes, so their number tells whether it is on screen.
  EXPECT_GT(route.childCount(), 0);
  // Just past the two seconds that the route stays; the tooltip must have been closed by then as
  // well.
  Wait(2.1);
  EXPECT_EQ(route.childCount(), 0) << "gone after two seconds";
  EXPECT_EQ(closed, 1);
}

TEST_F(BoardScene, AStepUnderWayWhenTheLevelIsLostWaitsForTheRevive) {
  levels.nCurLv = 5;
  scene->InitLevel();
  WaitForPlay();
  // Stands for a loss that strikes while a board step is still running.
  scene->SetGameStatus(GameStatus::Lost);
  // The running step now reports its next status. It must be held back, or it would overwrite Lost
  // and bring the board back into play behind the revive offer.
  scene->BoardStatus(GameStatus::Check);
  EXPECT_EQ(scene->kGameStatus, GameStatus::Lost) << "a level is never both lost and playing";
  scene->SetGameStatus(GameStatus::Playing);
  // The revive is what lets the held step go on, and that step must end in Playing.
  scene->RebirthLevel(GameScene::LostType::TimeOut);
  EXPECT_EQ(scene->kGameStatus, GameStatus::Playing) << "the held check ran";
}

TEST_F(BoardScene, AShuffleBehindADialogLeavesTheClockStopped) {
  levels.nCurLv = 5;
  scene->InitLevel();
  WaitForPlay();
  GameScene::SlotControlBase& board = *scene->pSlotCtrl;
  // A first tap, so that the clock is running before it is paused; a clock that had not started
  // would pass the check for nothing.
  board.ClickBtnSlot(board.Cell(board.board.TileIndexes().front()));
  Wait(1);
  DispatcherMgr::Emit("PauseGame", true);
  const int seconds = scene->pTimer->Time();
  scene->pJudgeCtrl->RefreshSlot();
  Wait(3);
  // The shuffle returns the board to Playing although the dialog is still open, so the status
  // alone cannot tell whether the clock should run. The timer has to keep to the pause.
  EXPECT_EQ(scene->kGameStatus, GameStatus::Playing);
  EXPECT_EQ(scene->pTimer->Time(), seconds);
  DispatcherMgr::Emit("PauseGame", false);
  Wait(2);
  // The time counts down, so a smaller value shows that the clock runs again.
  EXPECT_LT(scene->pTimer->Time(), seconds);
}

// A restart replaces the run it cuts short: nothing that run still had pending deals again or
// hands the new board to the player before its own deal has landed.
TEST_F(BoardScene, ARestartLeavesNothingOfTheRunItCutShort) {
  int opened = 0;
  int revives = 0;
  GameScene::neighbours.openRevive = [&](GameScene::LostType) { ++revives; };
  // Each case brings a run to the moment that when names and leaves it there; the loop below then
  // restarts it and makes the same checks for all four.
  const struct {
    const char* when;
    int level;
    std::function<void()> before;
  } cases[] = {
      {"in the opening, before the deal", 5,
       [&] {
         // The callback runs at the end of the opening. Here the restart comes 0.3 seconds in,
         // before the deal; the next case waits 0.8 seconds and is cut short during it.
         scene->_start([&] { ++opened; });
         Wait(0.3);
       }},
      {"in the opening, during the deal", 5,
       [&] {
         scene->_start([&] { ++opened; });
         Wait(0.8);
       }},
      {"while a shuffle settles", 5,
       [&] {
         // This case starts with InitLevel and so has no opening callback. It is counted by hand
         // to satisfy the shared check that opened is 1.
         ++opened;
         scene->InitLevel();
         WaitForPlay();
         scene->pJudgeCtrl->RefreshSlot();
         Wait(0.8);
       }},
      {"while a bomb blows up", 58,
       [&] {
         ++opened;
         scene->InitLevel();
         WaitForPlay();
         GameScene::SlotControlBase& board = *scene->pSlotCtrl;
         board.ClickBtnSlot(board.Cell(board.board.TileIndexes().front()));
         while (scene->kGameStatus != GameStatus::Pause) Step();
         // Pause marks the explosion. Half a second into it the loss has not been reported yet, so
         // it is still pending when the restart comes.
         Wait(0.5);
       }},
  };
  for (const auto& [when, level, before] : cases) {
    SCOPED_TRACE(when);
    scene->node().Destroy();
    Step();
    scene = Build(kScene).Get<GameScene::GameSceneBase>();
    // Cleared ahead of before(), which raises opened itself in the last two cases.
    opened = revives = 0;
    levels.nCurLv = level;
    before();
    scene->ResetLevel();
    EXPECT_EQ(opened, 1) << "the opening's own end ran once, before the new deal";
    // Taken straight after the restart. If a leftover of the old run dealt again, the comparison
    // at the end would differ.
    const std::vector<int> dealt = Kinds();
    Wait(0.3);
    // A leftover step of the old run could set Playing too early; the new deal must hold the board
    // until its tiles have landed.
    EXPECT_NE(scene->kGameStatus, GameStatus::Playing) << "the new deal is still landing";
    // Long enough for the new deal to land and for the old run's delayed steps to show themselves.
    Wait(3);
    EXPECT_EQ(scene->kGameStatus, GameStatus::Playing);
    EXPECT_EQ(revives, 0) << "the old run's loss is not the new one's";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Kinds(), dealt) << "the tiles of the new deal, where it put them";
    ExpectTilesShown();
  }
}

// Leaving the screen during its opening ends the opening too, so that nothing of a level being
// resumed outlives it.
TEST_F(BoardScene, LeavingDuringTheOpeningEndsIt) {
  int opened = 0;
  levels.nCurLv = 5;
  scene->_start([&] { ++opened; });
  Wait(0.3);
  // The opening is 0.3 seconds old, so its callback has not run by itself yet and has to be run by
  // the screen's end.
  scene->node().Destroy();
  Step();
  EXPECT_EQ(opened, 1);
  // The opening's own end would have come within this second and must not run the callback again.
  Wait(1);
  EXPECT_EQ(opened, 1);
}

// The values follow the order of the kinds listed in the test: 5 plain, 10 slides, 38 slides with
// hammers, 43 covers, 58 a bomb with hammers, 60 layers, 63 refills and 80 a countdown. The TEST_F
// tests are not repeated for them.
INSTANTIATE_TEST_SUITE_P(Road, BoardScene, testing::Values(5, 10, 38, 43, 58, 60, 63, 80));

}  // namespace

/*
 * Checks the rules behind the adventure level's script, mostly on small boards and scripts written
 * in place. ParseScript turns JSON into triggers that hold conditions and results; the condition
 * functions answer from a parameter plus an event or a board; ResultChain runs the results in
 * turn, each step calling next to let the following one start. Cells in the JSON are numbered from
 * 1, while the taps passed to TouchKey count from 0. The last test parses the script that ships
 * with the game.
 */
#include "flow/adventure/adventure_script.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/loading/load_mgr.h"
#include "platform/log.h"
#include "support/game_test.h"

using namespace Adventure;
using linkboard::Loc;
using platform::Json;

namespace {

// A 4 x 3 board, all cells free but a wall at cells 2 and 6 (numbered from 1: the top row's
// second cell and the second row's second cell).
linkboard::Board Board() {
  std::vector<int> codes(12, static_cast<int>(SlotType::Emty));
  // These indexes count from 0: on a board 4 wide, 1 and 5 are (1,0) and (1,1), so the second
  // column is open in the bottom row only.
  codes[1] = codes[5] = static_cast<int>(SlotType::Block);
  return linkboard::Board(4, 3, codes);
}

}  // namespace

TEST(AdventureScript, UnknownNamesAreLeftOutAndTheRestPlays) {
  const std::vector<TriggerCfg> triggers = ParseScript(R"([
    {"type": "InitSet", "id": 1, "result": ["Delay", {"time": 1}, "Eliminate", {}, "Victory", {}]},
    {"type": "Connected", "id": 2},
    {"type": "Eliminate", "id": 3, "condition": ["Nonsense", {}], "result": ["Victory", {}]},
    {"type": "Eliminate", "id": 4, "condition": ["EliminateNum", {"num": 4}],
     "result": ["Victory", {}]}
  ])");
  // Triggers 1 and 4 remain. An unknown type or condition costs the whole trigger, since number 3
  // without its condition would win at any elimination. An unknown result costs only itself and
  // the steps after it.
  ASSERT_EQ(triggers.size(), 2u);
  EXPECT_EQ(triggers[0].nID, 1);
  ASSERT_EQ(triggers[0].results.size(), 1u) << "the chain stops at the result without behaviour";
  EXPECT_EQ(triggers[0].results[0].name, "Delay");
  EXPECT_EQ(triggers[1].kType, EnumTriggerType::Eliminate);
  EXPECT_THROW(ParseScript("{}"), std::invalid_argument);
}

TEST(AdventureScript, EliminateNumHoldsAtItsCountOnly) {
  const Json param = Json::Parse(R"({"num": 4})");
  EXPECT_FALSE(EliminateNumHolds(param, Json::Parse(R"({"num": 3})")));
  EXPECT_TRUE(EliminateNumHolds(param, Json::Parse(R"({"num": 4})")));
  // An event of another shape, here a bare string, answers false and does not throw.
  EXPECT_FALSE(EliminateNumHolds(param, Json("4")));
}

TEST(AdventureScript, SlotLinkTakesTheFirstEndThatCanBeReached) {
  const linkboard::Board board = Board();
  // From cell 1 (0,0): cell 3 only round the wall through the bottom row; cell 5 straight down.
  const std::optional<CornerPath> path =
      SlotLink(Json::Parse(R"({"start": 1, "end": [5, 3]})"), board);
  // Both ends can be reached, so their order in the list decides: 5 comes first, and is index 4,
  // column 0 of row 1.
  ASSERT_TRUE(path);
  EXPECT_EQ(path->front(), (Loc{0, 0}));
  EXPECT_EQ(path->back(), (Loc{0, 1}));
  // Mistakes in a script throw, unlike an end that merely has no way to it: an empty list of ends,
  // or cell 40 on a board of 12.
  EXPECT_THROW(SlotLink(Json::Parse(R"({"start": 1, "end": []})"), board), std::invalid_argument);
  EXPECT_THROW(SlotLink(Json::Parse(R"({"start": 1, "end": [40]})"), board), std::out_of_range);
}

TEST(AdventureScript, TouchKeySelectsTheStartThenLinksAnEndOrStartsOver) {
  const linkboard::Board board = Board();
  const Json param = Json::Parse(R"({"start": 1, "end": [3]})");
  using Selection = TouchAnswer::Selection;
  // The second argument is how many cells are already selected, the third the tapped cell. With
  // none selected, only the start (cell 1, index 0) is taken; another cell leaves the selection as
  // it is.
  EXPECT_EQ(TouchKey(param, 0, 0, board).selection, Selection::SelectStart);
  EXPECT_EQ(TouchKey(param, 0, 4, board).selection, Selection::Keep);
  const TouchAnswer linked = TouchKey(param, 1, 2, board);
  ASSERT_TRUE(linked.path);
  EXPECT_EQ(linked.path->back(), (Loc{2, 0}));
  // Index 7 is cell 8, which is not among the ends, so the start is given up and no path comes
  // back.
  EXPECT_EQ(TouchKey(param, 1, 7, board).selection, Selection::Clear);
  EXPECT_FALSE(TouchKey(param, 1, 7, board).path);
}

TEST(AdventureScript, OnlyAnEventCellAndATileStartTheSelectionOver) {
  struct Case {
    SlotType first, tapped;
    bool clears;
  };
  // The answer is true when exactly one of the two is an Event cell. Two event cells must not
  // clear, or the start would be gone before TouchKey could link it to its end.
  for (const Case& c :
       {Case{SlotType::Blindfold, SlotType::Emty, false},
        Case{SlotType::Emty, SlotType::Blindfold, false},
        Case{SlotType::Event, SlotType::Event, false}, Case{SlotType::Event, SlotType::Emty, true},
        Case{SlotType::Blindfold, SlotType::Event, true}})
    EXPECT_EQ(TapClearsSelection(c.first, c.tapped), c.clears)
        << static_cast<int>(c.first) << " " << static_cast<int>(c.tapped);
}

TEST(AdventureScript, AResultThatDoesNotGoOnEndsTheChain) {
  std::vector<std::string> ran;
  std::function<void()> held;
  ResultChain chain({{"Delay", Json()}, {"Failure", Json()}, {"Victory", Json()}},
                    [&](const ScriptStep& step, std::function<void()> next) {
                      ran.push_back(step.name);
                      // Only the delay's next is kept, to be called by hand below. Failure never
                      // calls its own, so neither Victory nor the finishing callback may run.
                      if (step.name == "Delay") held = next;
                    });
  bool finished = false;
  chain.Execute([&] { finished = true; });
  EXPECT_EQ(ran, std::vector<std::string>{"Delay"}) << "the delay holds the chain";
  held();
  EXPECT_EQ(ran, (std::vector<std::string>{"Delay", "Failure"}));
  EXPECT_FALSE(finished);

  ResultChain whole({{"Victory", Json()}},
                    [](const ScriptStep&, std::function<void()> next) { next(); });
  whole.Execute([&] { finished = true; });
  EXPECT_TRUE(finished);
}

TEST(AdventureScript, AChainRunAgainLeavesWhatTheEarlierRunHadPending) {
  std::vector<std::string> ran;
  std::vector<std::function<void()>> pending;
  ResultChain chain({{"Delay", Json()}, {"Victory", Json()}},
                    [&](const ScriptStep& step, std::function<void()> next) {
                      ran.push_back(step.name);
                      if (step.name == "Delay") pending.push_back(next);
                    });
  chain.Execute();
  chain.Execute();
  // Each Execute makes the callbacks of the run before it void. Otherwise both delays would go on
  // and Victory would run twice.
  pending[0]();
  EXPECT_EQ(ran, (std::vector<std::string>{"Delay", "Delay"})) << "the first delay goes nowhere";
  pending[1]();
  EXPECT_EQ(ran, (std::vector<std::string>{"Delay", "Delay", "Victory"}));
}

using AdventureData = GameTest;

TEST_F(AdventureData, TheShippedLevelUsesEveryTriggerConditionAndResult) {
  const std::optional<std::string> text = LoadMgr::LoadText("Json/Adventure/Events/Event1", "");
  ASSERT_TRUE(text);
  // ParseScript logs what it leaves out instead of throwing, so a misspelt name in the shipped
  // script shows only as a longer log.
  const size_t logged = platform::Log::Recent().size();
  const std::vector<TriggerCfg> triggers = ParseScript(*text);
  EXPECT_EQ(platform::Log::Recent().size(), logged) << "nothing is left out";
  std::set<EnumTriggerType> kinds;
  std::set<std::string> conditions, results;
  for (const TriggerCfg& trigger : triggers) {
    kinds.insert(trigger.kType);
    for (const ScriptStep& step : trigger.conditions) conditions.insert(step.name);
    for (const ScriptStep& step : trigger.results) results.insert(step.name);
  }
  // The sets are compared whole, so a name that the script starts to use fails here just as one it
  // no longer uses.
  EXPECT_EQ(kinds, (std::set{EnumTriggerType::InitSet, EnumTriggerType::Eliminate,
                             EnumTriggerType::SlotKey}));
  EXPECT_EQ(conditions, (std::set<std::string>{"EliminateNum", "SlotLink", "TouchKey"}));
  EXPECT_EQ(results, (std::set<std::string>{"Animation", "Delay", "DrawPath", "Failure", "Game",
                                            "Skeleton", "Transform", "Victory"}));
}

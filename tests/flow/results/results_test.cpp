/*
 * Hangs the fixture's score, stars and counters on the global result hooks before a test and takes
 * them down after it, so that the result dialogs can run without a played board.
 */
#include "flow/results/results_test.h"

#include "flow/results/win_dialog_base.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

void ResultsTest::SetUp() {
  RoadTest::SetUp();
  Global::pLevel = Global::pNorLevel = &level;
  GameResult::ResultBoard& board = GameResult::board;
  board.score = [this] { return score; };
  board.stars = [this] { return stars; };
  board.eliminated = [] { return 40; };
  board.residue = [] { return 12; };
  board.timeLeft = [] { return 20; };
  board.propUses = [] { return std::array<int, 4>{}; };
  board.initOne = [this] { ++initOnes; };
  board.resetLevel = [this] { ++resets; };
  board.rebirth = [this](GameResult::LostType kind) { revived.push_back(kind); };
}

void ResultsTest::TearDown() {
  GameResult::board = {};
  Global::pLevel = Global::pNorLevel = nullptr;
  RoadTest::TearDown();
}

void ResultsTest::Win() {
  // MaxLevel is the first level not yet won, so this win moves the road on by one.
  level.nCurLv = Storage::MaxLevel();
  SceneMgr::AddNode<GameResult::WinNorDialog>("Prefab/WinNorDialog").Show();
  Step();
}

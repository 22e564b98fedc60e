#pragma once

#include "board/level_mgr/level_mgr.h"
#include "flow/results/result_board.h"
#include "flow/road_test.h"

/// The result dialogs over a board that reports a fixed outcome and counts what it was asked.
class ResultsTest : public RoadTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Win();

  int stars = 3;
  int score = 300;
  int initOnes = 0, resets = 0;
  std::vector<GameResult::LostType> revived;
  LevelMgr level;
};

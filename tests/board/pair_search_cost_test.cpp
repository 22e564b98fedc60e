#include <gtest/gtest.h>

#include <chrono>

#include "board/rules/pair_search.h"
#include "board/rules/random_list.h"

namespace linkboard {
namespace {

// What a full pair search of a dead board costs on the largest outline, 12 x 15 cells. Not run
// by default; run it from an optimised build with --gtest_also_run_disabled_tests.
TEST(PairSearchCost, DISABLED_DeadBoardsOfTheLargestOutline) {
  // Full boards played by the hint until no pair is left: the dead boards that play meets.
  Random random(42);
  std::vector<Board> dead;
  while (dead.size() < 50) {
    Board board(12, 15, std::vector<int>(180, 0));
    std::vector<int> kinds;
    const int distinct = random.Range(30, 91);
    for (int i = 0; i < 90; ++i) kinds.insert(kinds.end(), 2, 101 + i % distinct);
    Shuffle(kinds, random);
    for (int i = 0; i < board.Size(); ++i) board.SetKind(i, kinds[i]);
    board.RebuildKinds();
    while (std::optional<HintPair> pair = FindHintPair(board)) {
      board.RemoveTile(pair->a);
      board.RemoveTile(pair->b);
    }
    if (board.TileIndexes().size() >= 20) dead.push_back(board);
  }
  constexpr int kRounds = 200;
  const auto start = std::chrono::steady_clock::now();
  int found = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (const Board& board : dead) found += FindHintPair(board).has_value();
  }
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(found, 0);
  size_t tiles = 0;
  for (const Board& board : dead) tiles += board.TileIndexes().size();
  std::printf("full pair search of a dead 12 x 15 board (%zu tiles on average): %.1f us\n",
              tiles / dead.size(), us / kRounds / dead.size());
}

}  // namespace
}  // namespace linkboard

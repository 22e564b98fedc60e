/*
 * Tests the two ways in which a board gets new life: Refill puts new pairs on empty cells, and
 * RefreshBoard rearranges the tiles that are there until a pair links. Refresh results go through
 * ExpectShuffled, which compares the board before and after and replays the reported moves.
 * Several tests run 20 seeds, because one lucky shuffle would prove little.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "board/board_picture.h"
#include "board/rules/pair_search.h"
#include "board/rules/refill.h"
#include "board/rules/refresh.h"

namespace linkboard {
namespace {

using testing::SizeIs;

std::map<int, int> KindsOnBoard(const Board& board) {
  std::map<int, int> counts;
  for (int i : board.TileIndexes()) ++counts[board[i].nKind];
  return counts;
}

TEST(Refill, PutsNewPairsOnEmptyCellsOfAnyTypeButBlockAndEvent) {
  Random random(9);
  Board board = Picture({
      "A#!-~",
      "A....",
      ".....",
  });
  board.SetCoverLimit(1);
  // Of the 15 cells, two hold tiles and the Block and Event cells are left out. The empty Disable
  // and barrier cells do count, which makes 11.
  ASSERT_THAT(EmptyCells(board), SizeIs(11));
  const std::vector<int> filled = Refill(board, {301, 302, 303}, 2, 2, random);
  ASSERT_THAT(filled, SizeIs(4));
  for (int cell : filled) {
    EXPECT_NE(board[cell].kType, SlotType::Block);
    EXPECT_NE(board[cell].kType, SlotType::Event);
  }
  const std::map<int, int> counts = KindsOnBoard(board);
  // The A pair already on the board and two new pairs make three kinds with two tiles each.
  EXPECT_EQ(counts.size(), 3u);
  for (const auto& [kind, count] : counts) EXPECT_EQ(count, 2);
  EXPECT_LE(board.CoverCount(), 1);

  Board full = Picture({"AB", "BA"});
  EXPECT_TRUE(Refill(full, {301}, 2, 2, random).empty());
  Board tight = Picture({"A..."});
  // Three cells are free but tiles arrive in pairs, so one pair goes in and one cell stays empty.
  EXPECT_THAT(Refill(tight, {301, 302}, 2, 2, random), SizeIs(2)) << "room for one pair";
}

// What a shuffle must keep: the tiles and their kinds, the cells that stop slides in place, and
// a report that says where every cell went.
void ExpectShuffled(const Board& before, const Board& after, const RefreshResult& result) {
  EXPECT_EQ(KindsOnBoard(before), KindsOnBoard(after));
  for (int i = 0; i < before.Size(); ++i) {
    // A cell that stops slides but holds a tile may change places; an empty one must keep its id
    // at the same index.
    if (before[i].IsMoveBlock() && !before[i].HasTile()) {
      EXPECT_EQ(after[i].nId, before[i].nId);
    }
  }
  ExpectMovesLeadTo(before, result.moves, after);
}

TEST(Refresh, RearrangesADeadBoardUntilAPairLinks) {
  const Board dead = Picture({
      "A#B.",
      "###.",
      "B#A.",
  });
  // Dead because of the turn limit, not for want of a way: from A at (0, 0) over the top ring and
  // down column 3 to A at (2, 2) takes three turns, one too many.
  ASSERT_FALSE(FindHintPair(dead));
  for (bool has_block : {false, true}) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      Random random(seed);
      Board board = dead;
      const RefreshResult result = RefreshBoard(board, has_block, random);
      ASSERT_EQ(result.outcome, RefreshOutcome::Solved);
      // Exchanging kinds is already enough: with both A tiles in the top row, the ring above links
      // them.
      EXPECT_TRUE(FindHintPair(board));
      ExpectShuffled(dead, board, result);
    }
  }
}

TEST(Refresh, OnABlockOutlineWithFewTilesMovesTilesOntoEmptyCells) {
  bool landed_on_empty = false;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    const Board dead = Picture({"A#B.", "###.", "B#A."});
    Board board = dead;
    const RefreshResult result = RefreshBoard(board, true, random);
    ExpectShuffled(dead, board, result);
    // These are the free cells of column 3. A single seed need not put a tile there, so the result
    // is gathered over all 20.
    for (int i : {3, 7, 11}) landed_on_empty |= board[i].HasTile();
  }
  EXPECT_TRUE(landed_on_empty);
}

TEST(Refresh, StopsOnBoardsThatNoArrangementCanLink) {
  Random random(1);
  Board single = Picture({"A.B.C"});
  const RefreshResult stuck = RefreshBoard(single, false, random);
  EXPECT_EQ(stuck.outcome, RefreshOutcome::Stuck) << "no kind has two tiles";
  EXPECT_TRUE(stuck.moves.empty());

  Board walled = Picture({
      "#####",
      "#A#A#",
      "#####",
  });
  // The two tiles do match, but Blocks stay put and shut both in, so no shuffle helps. The call
  // has to end by itself instead of trying until a pair links.
  EXPECT_EQ(RefreshBoard(walled, true, random).outcome, RefreshOutcome::Stuck)
      << "ends after its bounded passes";

  Board one = Picture({"A.."});
  EXPECT_EQ(RefreshBoard(one, false, random).outcome, RefreshOutcome::TooFew);
}

}  // namespace
}  // namespace linkboard

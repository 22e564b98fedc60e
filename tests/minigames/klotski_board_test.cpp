/*
 * Checks the sliding board on small drawn pictures and on random deals. Picture turns text into a
 * Board, LinkOne gathers the group a cell belongs to, Deal fills a board that must start without
 * groups, and CheckStep judges a drag from one cell to another. Cells are {x, y} and indices run
 * line by line, so on a board four wide {1, 3} is 13.
 */
#include "minigames/klotski/rules/klotski_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace GameKlotski {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A board from rows of characters: '.' empty, any other character a kind.
Board Picture(const std::vector<std::string>& rows) {
  // Row() is the width and Col() the height. The first string sets the width, so there must be one
  // and the others must be as long.
  Board board(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < board.Col(); ++y)
    for (int x = 0; x < board.Row(); ++x)
      board.SetKind(board.Index({x, y}), rows[y][x] == '.' ? 0 : rows[y][x]);
  return board;
}

TEST(KlotskiLinkOne, FindsLinesAndLsFromAnyTileOfTheGroup) {
  const Board line = Picture({"aaa.", "....", "b...", "bb.."});
  EXPECT_THAT(line.LinkOne(line.Index({0, 0})), ElementsAre(0, 1, 2));
  EXPECT_THAT(line.LinkOne(line.Index({1, 0})), UnorderedElementsAre(0, 1, 2)) << "the middle";
  EXPECT_THAT(line.LinkOne(line.Index({0, 2})), UnorderedElementsAre(8, 12, 13)) << "an L";
  EXPECT_THAT(line.LinkOne(line.Index({1, 3})), UnorderedElementsAre(8, 12, 13));
  const Board apart = Picture({"a.a.", ".a..", "....", "...."});
  EXPECT_TRUE(apart.LinkOne(0).empty()) << "diagonals do not join";
  EXPECT_TRUE(apart.LinkOne(apart.Index({3, 3})).empty()) << "an empty cell";
}

TEST(KlotskiDeal, SixteenTriplesOneEmptyCellAndNoGroupYet) {
  std::vector<int> kinds;
  for (int i = 1; i <= 16; ++i) kinds.push_back(500 + i);
  for (uint64_t seed = 0; seed < 30; ++seed) {
    platform::Random random(seed);
    Board board(7, 7);
    EXPECT_EQ(board.TripleCount(), 16);
    board.Deal(kinds, random);
    std::map<int, int> counts;
    for (int i = 0; i < board.Size(); ++i) {
      ++counts[board.Kind(i)];
      EXPECT_TRUE(board.LinkOne(i).empty()) << "seed " << seed << " cell " << i;
    }
    EXPECT_EQ(counts[0], 1);
    // The 16 kinds and the 0 of the free cell make 17 keys, so no kind is left out.
    EXPECT_EQ(counts.size(), 17u);
  }
  EXPECT_EQ(Board(3, 3).TripleCount(), 2) << "a multiple of three keeps a cell free";
}

TEST(KlotskiStep, NeighboursOnlyAndNoSqueezingBetweenTwoTiles) {
  const Board board = Picture({"ab..", ".c..", "....", "...."});
  struct Case {
    Cell from, to;
    Step step;
  };
  // In the case past b the target holds c, yet the answer is Release and not None: the blocked
  // corner decides. The last two cases start from empty cells, as the step is judged by the way it
  // takes and not by the tile that moves.
  const Case cases[] = {
      {{0, 0}, {0, 1}, Step::Append},   // down into an empty cell
      {{0, 0}, {1, 0}, Step::None},     // onto a live tile
      {{0, 0}, {0, 0}, Step::None},     // the same cell
      {{0, 0}, {0, 2}, Step::None},     // two cells away
      {{0, 0}, {1, 1}, Step::Release},  // diagonal past b
      {{2, 0}, {3, 1}, Step::Append},   // diagonal with both corners empty
      {{0, 1}, {1, 2}, Step::Release},  // c stands at one corner
  };
  for (const Case& c : cases)
    EXPECT_EQ(board.CheckStep(c.from, c.to), c.step)
        << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
}

}  // namespace
}  // namespace GameKlotski

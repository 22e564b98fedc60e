/*
 * Tests the dealing rules on small boards drawn as text: which kinds enter the pool, where random
 * and fixed deals put them, and which pair the hint search finds first. The random sources have
 * fixed seeds, so a failure can be repeated. Random deals are judged by properties such as tile
 * counts and a linkable pair, fixed deals by exact cells.
 */
#include "board/rules/deal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "board/board_picture.h"
#include "board/rules/pair_search.h"

namespace linkboard {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

std::map<int, int> Counts(const std::vector<int>& kinds) {
  std::map<int, int> counts;
  for (int kind : kinds) ++counts[kind];
  return counts;
}

const std::vector<int> kAtlas{101, 102, 103, 104, 105};

TEST(KindPool, BeginsWithTheDistinctKindsAndCountsRepeatOneAsTwo) {
  // Two sources with one seed: the pools can only be compared if both draw the same sequence.
  Random one(7);
  Random two(7);
  EXPECT_EQ(KindPool(kAtlas, 1, 8, one), KindPool(kAtlas, 2, 8, two));

  Random random(3);
  const std::vector<int> pool = KindPool(kAtlas, 3, 15, random);
  EXPECT_THAT(std::vector<int>(pool.begin(), pool.begin() + 5), UnorderedElementsAreArray(kAtlas));
  // Fifteen entries over five kinds make three of each.
  EXPECT_THAT(Counts(pool), Each(testing::Pair(testing::_, 3)));

  EXPECT_THAT(Counts(KindPool(kAtlas, 2, 4, random)), Each(testing::Pair(testing::_, 1)))
      << "no more pairs than kinds: all differ";
  EXPECT_EQ(KindPool(kAtlas, 2, 23, random).size(), 23u) << "padded with repeats";
  EXPECT_TRUE(KindPool({}, 2, 4, random).empty());
}

TEST(KindPool, DealKindsFallOnWholePairs) {
  Random random(11);
  // The pool's 23 entries are dealt twice each, which gives 46 tiles. An odd count would leave a
  // tile without a partner.
  const std::vector<int> kinds = DealKinds(kAtlas, 2, 23, 2, random);
  EXPECT_EQ(kinds.size(), 46u);
  for (const auto& [kind, count] : Counts(kinds)) EXPECT_EQ(count % 2, 0) << kind;
}

TEST(DealRandom, FillsTheCellsThatTakeTilesAndLeavesAPair) {
  // Thirty seeds, because a single deal could meet these conditions by luck.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Random random(seed);
    Board board = Picture({
        "..#...",
        ".-..~.",
        "..?...",
        "......",
    });
    // 21 cells take tiles: the deal list has 20 entries, so the last such cell stays empty.
    const std::vector<int> kinds = DealKinds(kAtlas, 2, 10, 2, random);
    ASSERT_TRUE(DealRandom(board, kinds, random));
    EXPECT_TRUE(FindHintPair(board));
    EXPECT_EQ(board.TileIndexes().size(), 20u);
    EXPECT_FALSE(board[board.Size() - 1].HasTile());
    // The '#', '-' and '~' of the drawing. Rows are six wide, so the '~' in row 1, column 4 is
    // cell 6 + 4 = 10, and the '?' below is 2 * 6 + 2 = 14.
    for (int placed : {2, 7, 10}) EXPECT_FALSE(board[placed].HasTile());
    EXPECT_TRUE(board[14].HasTile()) << "a Blindfold cell takes a tile";
    // The kind lists are kept beside the cells and must agree with them.
    int in_map = 0;
    for (const Board::KindList& list : board.Kinds()) in_map += list.ids.size();
    EXPECT_EQ(in_map, 20);
  }
}

TEST(DealRandom, GivesUpOnAnOutlineThatCanNeverLink) {
  Random random(5);
  Board board = Picture({".#."});
  // One tile of each kind: no deal can link them.
  EXPECT_FALSE(DealRandom(board, {101, 102}, random));
}

TEST(DealFixed, ReadsCodesAsTypesOrTilesOfTheAtlas) {
  Board board = Picture({"....", "-..."});
  // A positive code is a tile of the given atlas: 7 in atlas 3 is kind 307. The 4 in the last list
  // makes cell 5 a Blindfold, which also covers its tile.
  DealFixed(board, 3, {0, -1, -2, -3, 0, 7, 7, 12}, {}, {0, 0, 0, 0, 0, 4, 0, 0});
  EXPECT_EQ(board[0].kType, SlotType::Emty);
  EXPECT_EQ(board[1].kType, SlotType::Block);
  EXPECT_EQ(board[2].kType, SlotType::InvisibleBarriers);
  EXPECT_EQ(board[3].kType, SlotType::Event);
  EXPECT_EQ(board[4].kType, SlotType::Disable) << "code 0 keeps the outline's type";
  EXPECT_EQ(board[5].nKind, 307);
  EXPECT_EQ(board[5].kType, SlotType::Blindfold);
  EXPECT_TRUE(board[5].bCover);
  EXPECT_EQ(board.CoverCount(), 1);
  EXPECT_EQ(board[7].nKind, 312);
  ASSERT_EQ(board.Kinds().size(), 2u);
  // Cells 5 and 6 both hold kind 307; the second list belongs to 312 on cell 7.
  EXPECT_THAT(board.Kinds()[0].ids, ElementsAre(5, 6));

  Board shorter = Picture({".."});
  DealFixed(shorter, 0, {101, 101, 101, 101});
  EXPECT_THAT(Drawing(shorter), ElementsAre("AA")) << "codes past the board are ignored";
}

TEST(PairSearch, TakesKindsInTheOrderTheMapGainedThem) {
  // The A tiles at 2 and 4 can link as well, through the empty cell 1, so the answer shows the
  // order of the search and not the lack of a choice.
  Board board = Picture({
      "B.A",
      "#A#",
      "B..",
  });
  const std::optional<HintPair> hint = FindHintPair(board);
  ASSERT_TRUE(hint);
  EXPECT_EQ(board[hint->a].nKind, Kind('B')) << "B was first in row order";
  EXPECT_EQ(hint->a, 0);
  EXPECT_EQ(hint->b, 6);

  EXPECT_FALSE(FindHintPair(Picture({"A#B", "###", "B#A"}))) << "a dead board";
}

}  // namespace
}  // namespace linkboard

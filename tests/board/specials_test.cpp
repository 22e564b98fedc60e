/*
 * Tests the special features that sit on top of the plain tiles: bombs, hammers, covers, the magic
 * stick and the theme swap. Each rule gets a small board on which the outcome is forced or limited
 * to a few cases, so the checks hold whatever the random source draws. Bombs and hammers depend on
 * each other, since neither may land on a tile that carries the other, and both are tested from
 * their own side.
 */
#include "board/rules/specials.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board_picture.h"

namespace linkboard {
namespace {

using testing::UnorderedElementsAre;

TEST(Bombs, BurnOneAtATimeOnTilesWithoutAProp) {
  Random random(4);
  Board board = Picture({"AABB", "CC.."});
  board.SetProp(0, GamePropType::Eliminate);
  board.SetBoomCount(3);
  const int first = NextBoom(board, random);
  ASSERT_GE(first, 0);
  EXPECT_NE(first, 0) << "never on a hammer tile";
  EXPECT_EQ(board.BoomIndex(), first);
  // Lighting a bomb takes it from the reserve, so 3 becomes 2.
  EXPECT_EQ(board.BoomCount(), 2);

  // The burning tile is removed before the next bomb is lit, in keeping with one bomb at a time.
  board.RemoveTile(first);
  const int second = NextBoom(board, random);
  EXPECT_NE(second, first);
  EXPECT_EQ(board.BoomIndex(), second) << "one bomb burns at a time";

  Board props = Picture({"AA"});
  props.SetProp(0, GamePropType::Eliminate);
  props.SetProp(1, GamePropType::Eliminate);
  props.SetBoomCount(1);
  // Both tiles carry a prop, so there is nowhere to burn. The reserve still falls to 0, which
  // keeps the bomb from being tried again.
  EXPECT_EQ(NextBoom(props, random), -1);
  EXPECT_EQ(props.BoomCount(), 0) << "a bomb with no tile to burn on is used up";
}

TEST(Hammers, AreDealtOnlyByTheirModeAndNeverOnTheBomb) {
  struct Case {
    std::vector<int> props;
    int marked;
  };
  // Hammers are dealt when the list starts with 0, 1 and has a third entry for their number.
  // Asking for 9 marks just 3, because one of the four tiles carries the bomb.
  for (const Case& c : {Case{{0, 1, 2}, 2}, Case{{0, 2, 2}, 0}, Case{{1, 1, 2}, 0}, Case{{0, 1}, 0},
                        Case{{0, 1, 9}, 3}}) {
    Random random(2);
    Board board = Picture({"AABB"});
    board.SetBoom(1, true);
    HammersAtDeal(board, c.props, random);
    int marked = 0;
    for (const Cell& cell : board.Cells()) marked += cell.kGameProp == GamePropType::Eliminate;
    EXPECT_EQ(marked, c.marked) << testing::PrintToString(c.props);
    EXPECT_EQ(board[1].kGameProp, GamePropType::None);
  }
}

TEST(Hammers, StrikeTheFirstKindFromARandomStartThatStillHasTwoTiles) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Random random(seed);
    Board board = Picture({"A.BB", "C.CC"});
    // A has one tile, B two and C three, so whatever the random start, the strike falls on B or C.
    const std::optional<std::pair<int, int>> pair = HammerPair(board, random);
    ASSERT_TRUE(pair);
    EXPECT_NE(board[pair->first].nKind, Kind('A')) << "a kind with one tile is skipped";
    EXPECT_EQ(board[pair->first].nKind, board[pair->second].nKind);
    EXPECT_FALSE(board[pair->first].HasTile());
    EXPECT_FALSE(board[pair->second].HasTile());
    if (board[pair->first].nKind == Kind('C')) {
      // The pair is the first two tiles of the kind in cell order; the third C, on cell 7, stays.
      EXPECT_THAT(*pair, testing::Pair(4, 6));
    }
  }
  Random random(1);
  Board lonely = Picture({"A.B"});
  EXPECT_FALSE(HammerPair(lonely, random));
}

TEST(Covers, AreCountedAndComeOffWithTheirTile) {
  Random random(6);
  Board board = Picture({"AABB", "?C.C"});
  board.SetCoverLimit(2);
  CoverAtDeal(board, 2, random);
  EXPECT_EQ(board.CoverCount(), 2);
  const std::vector<int> tiles = board.TileIndexes();
  const int covered =
      *std::find_if(tiles.begin(), tiles.end(), [&](int i) { return board[i].bCover; });
  EXPECT_EQ(board[covered].kType, SlotType::Blindfold);
  board.RemoveTile(covered);
  // Removing the tile also turns the cell from Blindfold back to its plain type and lowers the
  // count, so with a limit of 2 there is room for another cover.
  EXPECT_EQ(board[covered].kType, SlotType::Emty);
  EXPECT_EQ(board.CoverCount(), 1);
  EXPECT_TRUE(board.CanCover());
}

TEST(MagicStick, TakesTheBombTileAndTheFirstOtherOfItsKind) {
  Board board = Picture({"A#A", "BAB"});
  EXPECT_FALSE(MagicStickPair(board)) << "no live bomb";
  board.SetBoom(4, true);
  // Cell 4 is the bomb's A and cell 0 the first other A in cell order. No free path is needed,
  // unlike for a normal link.
  EXPECT_THAT(*MagicStickPair(board), testing::Pair(4, 0)) << "whatever the path between";
  Board alone = Picture({"AB"});
  alone.SetBoom(0, true);
  // The bomb burns, but no second tile of its kind exists, so there is no pair to take.
  EXPECT_FALSE(MagicStickPair(alone));
}

TEST(ThemeSwap, DrawsOnlyRowsThatQualify) {
  const std::vector<int> first_packs{5, 7, 5, 9};
  Random random(8);
  for (int i = 0; i < 50; ++i) {
    // Rows 0 and 2 hold the current pack 5 and row 3 is the last, which leaves row 1 on each of
    // the 50 draws.
    EXPECT_EQ(ChooseThemeRow(first_packs, 5, random), 1) << "not the last row, not pack 5";
  }
  EXPECT_FALSE(ChooseThemeRow({5, 5, 9}, 5, random));
  // A single row is also the last row, so it never qualifies.
  EXPECT_FALSE(ChooseThemeRow({7}, 5, random));
}

TEST(ThemeSwap, GivesEachKindOnTheBoardOneOfTheNewAtlasFirstKinds) {
  Random random(3);
  Board board = Picture({"AABBC", "CDDEE"});
  board.SetCover(0, true);
  std::vector<int> pack;
  for (int i = 1; i <= 10; ++i) pack.push_back(1200 + i);
  EXPECT_THAT(SwapTheme(board, pack, random), testing::SizeIs(10));
  std::vector<int> kinds;
  for (const Board::KindList& list : board.Kinds()) {
    // Two ids in each list show that the swap is one to one: pairs stay pairs and no two old kinds
    // merge while the pack has enough new ones.
    EXPECT_EQ(list.ids.size(), 2u);
    kinds.push_back(list.kind);
  }
  // Five kinds are on the board, so the first five of the ten in the pack are used, in random
  // assignment.
  EXPECT_THAT(kinds, UnorderedElementsAre(1201, 1202, 1203, 1204, 1205));
  EXPECT_TRUE(board[0].bCover) << "a covered tile stays covered";
  EXPECT_EQ(board[0].nKind, board[1].nKind);

  Board more = Picture({"AABBCC"});
  SwapTheme(more, {1301, 1302}, random);
  int tiles = 0;
  for (const Board::KindList& list : more.Kinds()) tiles += list.ids.size();
  // Three old kinds share two new ones, so two pairs may merge into one kind, but no tile is lost.
  EXPECT_EQ(tiles, 6) << "short of kinds, some new kind is used twice";
  EXPECT_LE(more.Kinds().size(), 2u);
}

}  // namespace
}  // namespace linkboard

/*
 * Checks the wood-block rules on plain data. Cover turns a shape and a cell into the cells it
 * would fill, or into none when it does not fit; Place takes those cells and reports points and
 * full lines; ClearLines then empties the lines. The other tests cover the drawing of shapes, the
 * tray that offers them and the closing percentage, with random numbers started from fixed values.
 */
#include "minigames/wood_block/rules/wood_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace GameWoodBlock {
namespace {

using testing::ElementsAre;
using testing::Pair;

// A shape is an id, its cells as row and column, and optionally a flag for a complex one. The
// first cell is the one that lands where the shape is put.
const Shape kBar3{7, {{0, 0}, {0, 1}, {0, 2}}};
const Shape kDot{0, {{0, 0}}};
const Shape kEll{4, {{1, 0}, {0, 0}, {1, 1}}};  // held by its lower left cell

Board Filled(int rows, int columns, const std::vector<BlockCell>& cells) {
  Board board(rows, columns);
  for (const BlockCell& c : cells) board.Set(c, 1);
  return board;
}

TEST(WoodBoard, AShapeCoversCellsRelativeToItsFirstCellAndNeverFallsOff) {
  const Board board = Filled(8, 8, {{3, 4}});
  // The offsets count from {1, 0}: cell {0, 0} is one row up and gives {4, 0}, and {1, 1} is one
  // column right and gives {5, 1}.
  EXPECT_THAT(board.Cover(kEll, {5, 0}),
              ElementsAre(BlockCell{5, 0}, BlockCell{4, 0}, BlockCell{5, 1}));
  EXPECT_TRUE(board.Cover(kEll, {0, 0}).empty()) << "its upper cell would be off the board";
  // The bar would need columns 6, 7 and 8, and the last column is 7.
  EXPECT_TRUE(board.Cover(kBar3, {0, 6}).empty()) << "off the right";
  EXPECT_TRUE(board.Cover(kBar3, {3, 2}).empty()) << "onto a filled cell";
  EXPECT_TRUE(board.FitsAnywhere(kBar3));
}

TEST(WoodBoard, PointsForCellsAndTheLinesFilledAtOnce) {
  // One point for each cell, then 10 for the first line, 20 for the second and so on: three cells
  // with three lines give 3 + 10 + 20 + 30 = 63.
  const std::pair<int, int> cases[] = {{0, 3}, {1, 13}, {2, 33}, {3, 63}, {4, 103}, {5, 153}};
  for (const auto& [lines, points] : cases) EXPECT_EQ(PlacementPoints(3, lines), points) << lines;
}

TEST(WoodBoard, PlacingReportsFullRowsAndColumnsAndASharedCellEndsEmpty) {
  std::vector<BlockCell> cells;
  // Row 0 and column 2 are filled except for the cell they share, so one dot at {0, 2} completes
  // both.
  for (int c = 0; c < 8; ++c)
    if (c != 2) cells.push_back({0, c});
  for (int r = 1; r < 8; ++r) cells.push_back({r, 2});
  Board board = Filled(8, 8, cells);
  const Placement placement = board.Place(board.Cover(kDot, {0, 2}), kDot.id);
  EXPECT_THAT(placement.rows, ElementsAre(0));
  EXPECT_THAT(placement.columns, ElementsAre(2));
  // One cell, plus 10 and 20 for two lines.
  EXPECT_EQ(placement.points, 1 + 30);
  board.ClearLines(placement);
  EXPECT_FALSE(board.Filled({0, 2}));
  EXPECT_FALSE(board.Filled({0, 7}));
  EXPECT_FALSE(board.Filled({7, 2}));

  Board quiet(8, 8);
  EXPECT_EQ(quiet.Place(quiet.Cover(kBar3, {4, 4}), kBar3.id).points, 3) << "no line: no bonus";
}

TEST(WoodBoard, AReviveEmptiesRowsTwoToFive) {
  // Rows count from 0. The cells in rows 1 and 6 lie just outside the range, those in 2 and 5 on
  // its edges.
  const Board board = Filled(8, 8, {{1, 0}, {2, 3}, {5, 7}, {6, 1}});
  EXPECT_THAT(board.ReviveCells(), ElementsAre(BlockCell{2, 3}, BlockCell{5, 7}));
}

TEST(ShapePool, SimpleShapesOnlyUntilAllowedAndNeverDry) {
  const std::vector<Shape> shapes{{0, {{0, 0}}, false}, {1, {{0, 0}}, false}, {9, {{0, 0}}, true}};
  platform::Random random(12);
  ShapePool pool;
  for (int i = 0; i < 300; ++i) EXPECT_NE(pool.Take(shapes, false, random), 9);
  bool complex = false;
  // The pool starts over before complex shapes are allowed, and 300 draws give the one complex
  // shape ample chance to come up.
  pool.Clear();
  for (int i = 0; i < 300; ++i) complex |= pool.Take(shapes, true, random) == 9;
  EXPECT_TRUE(complex);
  ShapePool onlyComplex;
  // With nothing allowed to draw from, the answer is -1.
  EXPECT_EQ(onlyComplex.Take({{9, {{0, 0}}, true}}, false, random), -1);
}

TEST(Tray, ShiftClosesGapsInOrderAndRefillsAsConfigured) {
  std::vector<int> slots{-1, 4, -1, 6};
  // Each pair is the old slot and the new one, and -1 marks an empty slot: 4 moves from 1 to 0,
  // and 6 from 3 to 1.
  EXPECT_THAT(ShiftTray(slots), ElementsAre(Pair(1, 0), Pair(3, 1)));
  EXPECT_THAT(slots, ElementsAre(4, 6, -1, -1));

  EXPECT_TRUE(TrayRefill({4, -1, -1}, false, false).empty()) << "waits for an empty tray";
  // Each pair is a slot to fill and a flag, which the third argument turns on for the last slot
  // only. With the second argument true, as below, a single gap is filled at once.
  EXPECT_THAT(TrayRefill({-1, -1, -1}, false, true),
              ElementsAre(Pair(0, false), Pair(1, false), Pair(2, true)));
  EXPECT_THAT(TrayRefill({4, -1, 5}, true, false), ElementsAre(Pair(1, false)));
}

TEST(Tray, ShapesGrowToFillTheirContainerWithinBounds) {
  const Shape dot{0, {{0, 0}}};
  const Shape bar4{1, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}};
  const Shape bar5{2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}};
  // 220 units of room over cells 80 apart: the dot stops at the cap, the bar of four fills the
  // width, and the bar of five would need less than the least, which still fits the tray's row.
  EXPECT_FLOAT_EQ(TrayScale(dot, 220, 220, 80, 0.543f, 0.75f), 0.75f);
  EXPECT_FLOAT_EQ(TrayScale(bar4, 220, 220, 80, 0.543f, 0.75f), 220.0f / 320);
  // The bar is 5 * 80 = 400 units long, and 220 / 400 = 0.55 is still above the least. With 200
  // units of room the result would be 0.5, so it is raised to 0.543.
  EXPECT_FLOAT_EQ(TrayScale(bar5, 220, 220, 80, 0.543f, 0.75f), 0.55f);
  EXPECT_FLOAT_EQ(TrayScale(bar5, 200, 200, 80, 0.543f, 0.75f), 0.543f);
}

TEST(EvaluatePercent, HigherBandsGiveHigherFigures) {
  platform::Random random(3);
  for (int i = 0; i < 100; ++i) {
    // 19 and 20 lie on either side of the first band's edge. Even the top band stops at 99.
    EXPECT_EQ(EvaluatePercent(19, random), 1);
    const int low = EvaluatePercent(20, random);
    EXPECT_TRUE(low >= 1 && low <= 20) << low;
    const int top = EvaluatePercent(2001, random);
    EXPECT_TRUE(top >= 96 && top <= 99) << top;
  }
}

}  // namespace
}  // namespace GameWoodBlock

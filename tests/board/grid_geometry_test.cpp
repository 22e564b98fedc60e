/*
 * Pins down the cell size and cell positions of the board grid with worked numbers.
 */
#include "board/rules/grid_geometry.h"

#include <gtest/gtest.h>

namespace linkboard {
namespace {

// The smallest of width per column, height per row and the limit wins: 720 / 10 = 72 beats 900 /
// 12 = 75 and 80.
TEST(GridGeometry, SizesSquareCellsToTheRoomAndTheLimit) {
  EXPECT_EQ(CellSize(720, 900, 10, 12, 80), 72);
  EXPECT_EQ(CellSize(720, 900, 4, 4, 80), 80);
  EXPECT_EQ(CellSize(720, 900, 10, 20, 100), 45);
}

TEST(GridGeometry, CentresTheGridAndPutsTheRingJustOutside) {
  // Ring cells add half a cell and half a star: -150 - 50 - 15 = -215.
  const Point star{30, 30};
  struct Case {
    Loc at;
    Point pos;
  };
  // 4 columns and 3 rows of 100 units: columns at -150, -50, 50, 150; rows at 100, 0, -100.
  for (const Case& c :
       {Case{{0, 0}, {-150, 100}}, Case{{3, 2}, {150, -100}}, Case{{-1, 1}, {-215, 0}},
        Case{{4, 0}, {215, 100}}, Case{{2, -1}, {50, 165}}, Case{{1, 3}, {-50, -171.5f}}}) {
    EXPECT_EQ(SlotPos(4, 3, 100, star, c.at), c.pos) << c.at.x << ", " << c.at.y;
  }
}

}  // namespace
}  // namespace linkboard

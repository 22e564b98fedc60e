#pragma once

#include "board/rules/cell.h"

namespace linkboard {

/// A point in the board's own space: the grid centred on the origin, y up.
struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
};

/// The size of the square cells: as large as the board's rectangle allows, at most `most`.
int CellSize(float width, float height, int columns, int rows, int most);

/// The centre of a grid position. Ring positions lie half a cell and half a star (`star`, the
/// size of a score star) outside the edge cells, a little further below the bottom row.
/// Positions come from the grid, never from where a cell's node happens to stand.
Point SlotPos(int columns, int rows, float cell, Point star, Loc at);

}  // namespace linkboard

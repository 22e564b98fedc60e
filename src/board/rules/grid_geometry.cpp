/*
 * Turns grid positions into points, with the cell size taken from the tighter of width and height.
 */
#include "board/rules/grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace linkboard {

int CellSize(float width, float height, int columns, int rows, int most) {
  if (columns <= 0 || rows <= 0) return most;
  // A 700 by 900 area with 8 columns and 10 rows gives min(87, 90) = 87, if `most` allows it.
  return std::min({most, static_cast<int>(std::floor(width / columns)),
                   static_cast<int>(std::floor(height / rows))});
}

Point SlotPos(int columns, int rows, float cell, Point star, Loc at) {
  const float left = (1 - columns) * cell * 0.5f;
  const float top = (rows - 1) * cell * 0.5f;
  const auto column_x = [&](int x) { return left + x * cell; };
  const auto row_y = [&](int y) { return top - y * cell; };
  // Ring positions start from the nearest edge cell and are then pushed outward. This needs at
  // least one column and one row, or the clamp bounds cross.
  Point pos{column_x(std::clamp(at.x, 0, columns - 1)), row_y(std::clamp(at.y, 0, rows - 1))};
  if (at.x < 0) pos.x -= (star.x + cell) * 0.5f;
  if (at.x >= columns) pos.x += (star.x + cell) * 0.5f;
  if (at.y < 0) pos.y += (star.y + cell) * 0.5f;
  if (at.y >= rows) pos.y -= (star.y + cell) * 0.55f;
  return pos;
}

}  // namespace linkboard

#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "platform/reflect.h"

/// The outline of one board layer: `row` columns by `col` rows of cell codes, row 0 at the top.
/// A code is a SlotType value.
struct ShapeData {
  int row = 0;
  int col = 0;
  /// Both are overwritten by the board with the cell size it computes; cells are square.
  int width = 0;
  int height = 0;
  std::vector<int> datas;

  /// The centre of the cell in column `i`, row `j`, with the grid centred on the origin, y up.
  engine::Vec2 GetSlotPos(int i, int j) const;

  RECORD(ShapeData, row, col, width, height, datas)
};

/// Codes that never take a tile: Disable 1, Block 2 and InvisibleBarriers 3.
bool IsUnusableCode(int code);
/// Codes that stop a slide and are never a tile's place: Block 2 and InvisibleBarriers 3.
bool IsBlockCode(int code);

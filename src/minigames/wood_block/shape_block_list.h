#pragma once

#include <vector>

#include "minigames/wood_block/rules/wood_board.h"
#include "platform/reflect.h"

namespace GameWoodBlock {

/// One shape the tray may deal: its id, whether it waits for the later part of a game, and its
/// cells as [row, column], the held cell first.
struct ShapeBlockSpawn {
  int BlockID = 0;
  bool isComplexShape = false;
  std::vector<std::vector<int>> cells;
  RECORD(ShapeBlockSpawn, BlockID, isComplexShape, cells)
};

/// "Json/WoodBlock/ShapeBlocks".
struct ShapeBlockList {
  std::vector<ShapeBlockSpawn> ShapeBlocks;
  RECORD(ShapeBlockList, ShapeBlocks)

  std::vector<Shape> Shapes() const {
    std::vector<Shape> shapes;
    for (const ShapeBlockSpawn& spawn : ShapeBlocks) {
      Shape shape{spawn.BlockID, {}, spawn.isComplexShape};
      for (const std::vector<int>& cell : spawn.cells)
        if (cell.size() == 2) shape.cells.push_back({cell[0], cell[1]});
      shapes.push_back(shape);
    }
    return shapes;
  }
};

}  // namespace GameWoodBlock

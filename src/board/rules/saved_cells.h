#pragma once

#include <vector>

#include "board/rules/board.h"

namespace linkboard {

/// A special tile of a saved board.
struct SavedItem {
  GamePropType type = GamePropType::None;
  SlotType slotType = SlotType::Emty;
  int index = 0;
  /// Seconds left on its bomb's fuse; 0 without a bomb.
  int time = 0;
};

/// The board as the level save keeps it: one code per cell (0 no tile, -1 a Block cell, else the
/// tile's kind) and the tiles that carry a bomb, a prop or a cover.
struct SavedCells {
  std::vector<int> slot;
  std::vector<SavedItem> items;
};

/// `boom_left` is the seconds left on the live bomb's fuse.
SavedCells SaveCells(const Board& board, int boom_left);

/// The live bomb of a restored board.
struct RestoredBoom {
  int index = -1;
  int time = 0;
};

/// Puts saved cells on a board made from the layer's outline: the tiles, then the hammer tiles
/// and covers; the bomb is returned for the caller to relight. Items outside the board are
/// skipped.
RestoredBoom RestoreCells(Board& board, const SavedCells& saved);

}  // namespace linkboard

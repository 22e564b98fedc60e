#pragma once

#include <vector>

#include "platform/random.h"

namespace GameKlotski {

/// The game's fixed settings.
struct CfgData {
  int time = 180;  ///< seconds
  int size = 80;   ///< cell side in layout units
  int row = 7;     ///< columns
  int col = 7;     ///< rows
  int Count() const { return row * col; }
};

struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

/// What a step of a drag onto a neighbouring cell does.
enum class Step {
  None,     ///< nothing: the same cell, too far, or a live tile in the way
  Release,  ///< the drag ends: a diagonal squeezed between tiles
  Append,   ///< the tile will walk there
};

/// The kinds on a board of `row` x `col` cells, in index order x + y x `row`, y growing downward;
/// 0 is an empty cell.
class Board final {
 public:
  Board(int row, int col) : row_(row), col_(col), kinds_(row * col, 0) {}

  int Row() const { return row_; }
  int Col() const { return col_; }
  int Size() const { return static_cast<int>(kinds_.size()); }
  bool Inside(Cell c) const { return c.x >= 0 && c.x < row_ && c.y >= 0 && c.y < col_; }
  int Index(Cell c) const { return c.x + c.y * row_; }
  Cell At(int index) const { return {index % row_, index / row_}; }
  int Kind(Cell c) const { return Inside(c) ? kinds_[Index(c)] : 0; }
  int Kind(int index) const { return kinds_[index]; }
  void SetKind(int index, int kind) { kinds_[index] = kind; }
  bool Empty(Cell c) const { return Kind(c) == 0; }
  const std::vector<int>& Kinds() const { return kinds_; }

  /// The orthogonally connected group of three that `root` is part of, `root` first, in the order
  /// the tiles are found (left, right, up, down, never stepping back); empty when there is none.
  std::vector<int> LinkOne(int root) const;

  /// Exchanges the kind at `root` with that of random other cells until neither of the two is
  /// part of a group of three.
  void RandomSwapSlot(int root, platform::Random& random);

  /// The triples a deal of this board holds: always leaves a cell empty.
  int TripleCount() const;

  /// A new deal: up to `TripleCount` kinds from `kinds`, three tiles each, with no group of three.
  void Deal(std::vector<int> kinds, platform::Random& random);

  /// Whether a tile dragged from the cell `from` may step to the cell `to`.
  Step CheckStep(Cell from, Cell to) const;

 private:
  int row_;
  int col_;
  std::vector<int> kinds_;
};

}  // namespace GameKlotski

#pragma once

#include <vector>

#include "platform/random.h"

namespace GameWoodBlock {

struct BlockCell {
  int row = 0;
  int col = 0;
  bool operator==(const BlockCell&) const = default;
};

/// A shape of the tray: its cells as (row, column) inside the shape. The first cell is the one
/// that is held over the board cell it lands on.
struct Shape {
  int id = 0;
  std::vector<BlockCell> cells;
  bool isComplexShape = false;
};

/// The lines that a placement filled, and the points it earned.
struct Placement {
  std::vector<int> rows;
  std::vector<int> columns;
  int points = 0;
  int Lines() const { return static_cast<int>(rows.size() + columns.size()); }
};

/// Points for `cells` placed at once that fill `lines` rows and columns.
int PlacementPoints(int cells, int lines);

/// The board: `blockID` -1 for an empty cell, else the id of the shape that filled it. Row 0 is
/// at the top, column 0 at the left.
class Board final {
 public:
  Board(int rows, int columns) : rows_(rows), columns_(columns), ids_(rows * columns, -1) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Inside(BlockCell c) const {
    return c.row >= 0 && c.row < rows_ && c.col >= 0 && c.col < columns_;
  }
  int Index(BlockCell c) const { return c.row * columns_ + c.col; }
  bool Filled(BlockCell c) const { return ids_[Index(c)] >= 0; }
  int BlockID(BlockCell c) const { return ids_[Index(c)]; }
  void Set(BlockCell c, int id) { ids_[Index(c)] = id; }
  void Clear(BlockCell c) { ids_[Index(c)] = -1; }

  /// The board cells that `shape` covers with its first cell over `at`, in the shape's order;
  /// empty when a cell falls off the board or on a filled one.
  std::vector<BlockCell> Cover(const Shape& shape, BlockCell at) const;
  /// Whether `shape` fits somewhere.
  bool FitsAnywhere(const Shape& shape) const;
  /// Fills `cells` with `id` and reports the full lines among the rows and columns it touched,
  /// in the order met. The lines are not cleared: the view clears them cell by cell.
  Placement Place(const std::vector<BlockCell>& cells, int id);
  /// Empties every cell of the placement's full rows and columns.
  void ClearLines(const Placement& placement);
  /// A revive empties these rows, making room in the middle of the board.
  std::vector<BlockCell> ReviveCells() const;

 private:
  bool RowFull(int row) const;
  bool ColumnFull(int column) const;

  int rows_;
  int columns_;
  std::vector<int> ids_;
};

/// The shape ids still to be dealt, built again whenever it runs dry.
class ShapePool final {
 public:
  /// The next id; -1 only when no shape may be dealt at all.
  int Take(const std::vector<Shape>& shapes, bool allowComplex, platform::Random& random);
  void Clear() { ids_.clear(); }
  const std::vector<int>& Ids() const { return ids_; }

 private:
  std::vector<int> ids_;
};

/// Closes the tray's gaps: each shape moves to the first empty container before it, keeping their
/// order. `slots` holds a shape's tray id or -1; the moves made, as (from, to).
std::vector<std::pair<int, int>> ShiftTray(std::vector<int>& slots);

/// The containers to refill after the shift, and whether each gets the forced shape. Without
/// `keepFilledAlways` the tray refills only when empty, and a forced shape fills the third
/// container, the last filled.
std::vector<std::pair<int, bool>> TrayRefill(const std::vector<int>& slots, bool keepFilledAlways,
                                             bool forced);

/// The rows and columns that a shape spans, as a cell one past its far corner.
BlockCell Extent(const Shape& shape);

/// The scale of a shape waiting in a container of `width` x `height` whose cells are `cell` apart
/// at full size: as large as fits, but never under `least` nor over `most`. One scale that fits
/// the longest shapes leaves the small ones as crumbs in a wide tray.
float TrayScale(const Shape& shape, float width, float height, float cell, float least, float most);

/// The "better than x % of players" figure for a final score, drawn from its band.
int EvaluatePercent(int score, platform::Random& random);

}  // namespace GameWoodBlock

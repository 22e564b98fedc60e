#pragma once

#include <vector>

#include "board/rules/cell.h"

namespace linkboard {

/// The link board of one layer as a value: its cells in row order (the cell at (x, y) is entry
/// x + y * columns), the live tiles by kind, the bombs still to come and the cover count.
/// Copying it is cheap, and nothing in it knows about the screen.
class Board final {
 public:
  /// The tiles of one kind, by cell id, in the order they were added.
  struct KindList {
    int kind = 0;
    std::vector<int> ids;
  };

  Board() = default;
  /// The cells of an outline (one `SlotType` code per cell, in row order), all without tiles.
  /// Missing codes read as Disable.
  Board(int columns, int rows, const std::vector<int>& codes);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int Size() const { return static_cast<int>(cells_.size()); }
  bool Contains(Loc at) const { return at.x >= 0 && at.y >= 0 && at.x < columns_ && at.y < rows_; }
  int Index(Loc at) const { return at.x + at.y * columns_; }
  Loc LocOf(int index) const { return {index % columns_, index / columns_}; }
  const Cell& operator[](int index) const { return cells_[index]; }
  const Cell& At(Loc at) const { return cells_[Index(at)]; }
  const std::vector<Cell>& Cells() const { return cells_; }
  int IndexOfId(int id) const { return index_of_id_[id]; }

  /// These change one cell and leave the kind map alone.
  void SetType(int index, SlotType type);
  /// A kind other than 0 puts a tile on the cell; the cover picture goes off either way.
  void SetKind(int index, int kind);
  /// A new picture for a tile, which keeps its status and cover (the theme swap).
  void Repaint(int index, int kind) { cells_[index].nKind = kind; }
  void SetProp(int index, GamePropType prop) { cells_[index].kGameProp = prop; }
  void SetBottom(int index, int bottom) { cells_[index].nBottom = bottom; }
  /// Puts a cover on (the type becomes Blindfold) or takes it off (Emty); counts covers.
  void SetCover(int index, bool cover);
  /// The two cells exchange their places.
  void Swap(int a, int b);

  const std::vector<KindList>& Kinds() const { return kinds_; }
  /// Rebuilds the kind map from the cells, in row order.
  void RebuildKinds();
  /// Adds the tile on the cell to the kind map.
  void AddKind(int index);
  /// Takes a tile off the books: its cover off, no tile, out of the kind map. The kind stays
  /// on the cell for the removal effect, and so does a bomb until the next one is lit.
  void RemoveTile(int index);

  bool HasTiles() const;
  /// The cells that hold a tile, in row order.
  std::vector<int> TileIndexes() const;

  int BoomCount() const { return boom_count_; }
  void SetBoomCount(int count) { boom_count_ = count; }
  /// The cell whose tile carries the live bomb, or -1.
  int BoomIndex() const;
  void SetBoom(int index, bool boom) { cells_[index].bBoom = boom; }

  /// Covers on the board now and the most the layer may have at once.
  int CoverCount() const { return cover_count_; }
  void SetCoverLimit(int limit) { cover_limit_ = limit; }
  bool CanCover() const { return cover_count_ < cover_limit_; }

 private:
  KindList* FindKind(int kind);

  int columns_ = 0;
  int rows_ = 0;
  std::vector<Cell> cells_;
  std::vector<int> index_of_id_;
  std::vector<KindList> kinds_;
  int boom_count_ = 0;
  int cover_count_ = 0;
  int cover_limit_ = 0;
};

}  // namespace linkboard

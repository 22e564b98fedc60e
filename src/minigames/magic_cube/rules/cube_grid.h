#pragma once

#include <vector>

#include "minigames/magic_cube/rules/cube_level.h"
#include "platform/random.h"

namespace GameMagicCube {

/// Two cells whose cubes were exchanged.
struct CellSwap {
  int a = 0;
  int b = 0;
};

/// The block as a grid. Every cell holds one cube for the whole game; a removed cube stays in
/// its cell, empty. Cubes are numbered in the order the cells were first filled (z, then y, then
/// x innermost), which is also the order in which cells are visited.
class CubeGrid final {
 public:
  /// A full block, cube k in cell k, with the pictures `ids` in cube order.
  CubeGrid(Int3 range, std::vector<int> ids);

  Int3 Range() const { return range_; }
  int CellCount() const { return static_cast<int>(cubeAt_.size()); }
  int CellIndex(Int3 cell) const { return cell.x + range_.x * (cell.y + range_.y * cell.z); }
  Int3 CellOf(int index) const;
  bool Inside(Int3 cell) const;

  int CubeAt(int cell) const { return cubeAt_[cell]; }
  /// The cell that cube `cube` is in now.
  Int3 Index(int cube) const { return CellOf(cellOf_[cube]); }
  int Id(int cube) const { return ids_[cube]; }
  bool IsEmty(int cube) const { return removed_[cube]; }
  bool CellEmpty(int cell) const { return removed_[cubeAt_[cell]]; }
  int LiveCount() const;

  void Remove(int cube) { removed_[cube] = true; }
  void Swap(int cellA, int cellB);

  /// Slides the live cubes of every line along `axis` toward the middle of the block, one pass;
  /// the exchanges made, in order.
  std::vector<CellSwap> Gather(int axis);

  /// The live cubes the player can reach (on the outside, or beside an empty cell), by picture,
  /// the pictures in the order first met.
  std::vector<std::vector<int>> OptionalCubes() const;
  /// The first three reachable cubes of the first picture that has three; empty when none has.
  std::vector<int> EliminateCubes() const;

  /// Exchanges the cubes of random cells, empty ones included, until three reachable cubes share
  /// a picture (or the block has fewer than three live cubes); the exchanges made.
  std::vector<CellSwap> Rearrange(platform::Random& random);

 private:
  void GatherLine(int axis, int layer, int middle, int inner, int anchor, int dir,
                  std::vector<CellSwap>& swaps, bool& moved);

  Int3 range_;
  std::vector<int> ids_;       // by cube
  std::vector<bool> removed_;  // by cube
  std::vector<int> cellOf_;    // by cube
  std::vector<int> cubeAt_;    // by cell
};

}  // namespace GameMagicCube

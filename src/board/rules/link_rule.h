#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "board/rules/board.h"

namespace linkboard {

/// The turns of a link path: none for a straight path, else one or two. A corner may lie on
/// the ring outside the grid.
struct Corners {
  std::array<Loc, 2> at{};
  int count = 0;

  void Push(Loc corner) { at[count++] = corner; }
  const Loc* begin() const { return at.data(); }
  const Loc* end() const { return at.data() + count; }
  bool operator==(const Corners& other) const {
    return count == other.count && std::equal(begin(), end(), other.begin());
  }
};

/// A found link from tile `a` to tile `b`.
struct LinkPath {
  Loc a;
  Loc b;
  Corners corners;

  /// The turning points from `a` to `b`, both included.
  std::vector<Loc> Points() const;
  /// Every cell of the path from `a` to `b`, ring cells included: one star and one point each.
  std::vector<Loc> Cells() const;
  int Score() const;
};

/// Which cells a link path may cross, read once from a board: a cell is free unless it holds a
/// tile or is a Block or Event cell, and the ring around the grid is always free. One grid serves
/// any number of questions about the same board.
class LinkGrid final {
 public:
  explicit LinkGrid(const Board& board);

  bool Free(int x, int y) const { return !blocked_[(x + 1) + (y + 1) * stride_]; }

  /// The link rule: at most two turns, through free cells. When several paths exist, the first
  /// of a fixed search order wins, and its corners decide the drawing and the score.
  std::optional<Corners> Link(Loc a, Loc b) const;
  std::optional<LinkPath> Path(Loc a, Loc b) const;

 private:
  bool StraightX(int x1, int x2, int y) const;
  bool StraightY(int y1, int y2, int x) const;
  std::optional<Loc> OneCorner(Loc first, Loc second) const;
  std::optional<Corners> TwoCorners(Loc first, Loc second) const;
  bool LineX(int x1, int x2, int y) const;
  bool LineY(int y1, int y2, int x) const;
  bool Inside(Loc at) const { return at.x >= 0 && at.y >= 0 && at.x < columns_ && at.y < rows_; }
  /// Every cell from `from` to the grid's edge, one step of (dx, dy) at a time, is free; a start
  /// outside the grid leaves nothing to test.
  bool FreeToEdge(Loc from, int dx, int dy) const;

  int columns_;
  int rows_;
  int stride_;
  std::vector<unsigned char> blocked_;
};

}  // namespace linkboard

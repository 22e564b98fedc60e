#include "board/rules/link_rule.h"

#include <cstdlib>
#include <utility>

namespace linkboard {
namespace {

bool Lined(Loc p, Loc q) { return p.x == q.x || p.y == q.y; }

/// The point with the smaller x first; the given order on equal x.
std::pair<Loc, Loc> LeftFirst(Loc first, Loc second) {
  return second.x < first.x ? std::pair(second, first) : std::pair(first, second);
}

}  // namespace

std::vector<Loc> LinkPath::Points() const {
  std::vector<Loc> points{a};
  if (corners.count == 2) {
    // A walk lists the corner on b's side first and a ring lists a's side first: follow the
    // lines rather than the order.
    const Loc first =
        Lined(a, corners.at[0]) && Lined(corners.at[1], b) ? corners.at[0] : corners.at[1];
    points.push_back(first);
    points.push_back(first == corners.at[0] ? corners.at[1] : corners.at[0]);
  } else if (corners.count == 1) {
    points.push_back(corners.at[0]);
  }
  points.push_back(b);
  return points;
}

std::vector<Loc> LinkPath::Cells() const {
  const std::vector<Loc> points = Points();
  std::vector<Loc> cells{points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    Loc at = points[i - 1];
    const Loc to = points[i];
    const int dx = (to.x > at.x) - (to.x < at.x);
    const int dy = (to.y > at.y) - (to.y < at.y);
    while (!(at == to)) {
      at = {at.x + dx, at.y + dy};
      cells.push_back(at);
    }
  }
  return cells;
}

int LinkPath::Score() const {
  const std::vector<Loc> points = Points();
  int cells = 1;
  for (size_t i = 1; i < points.size(); ++i) {
    cells += std::abs(points[i].x - points[i - 1].x) + std::abs(points[i].y - points[i - 1].y);
  }
  return cells;
}

LinkGrid::LinkGrid(const Board& board)
    : columns_(board.Columns()),
      rows_(board.Rows()),
      stride_(board.Columns() + 2),
      blocked_((board.Columns() + 2) * (board.Rows() + 2), 0) {
  for (int i = 0; i < board.Size(); ++i) {
    const Loc at = board.LocOf(i);
    blocked_[(at.x + 1) + (at.y + 1) * stride_] = board[i].IsBlock();
  }
}

std::optional<LinkPath> LinkGrid::Path(Loc a, Loc b) const {
  std::optional<Corners> corners = Link(a, b);
  if (!corners) return std::nullopt;
  return LinkPath{a, b, *corners};
}

std::optional<Corners> LinkGrid::Link(Loc a, Loc b) const {
  // A straight test that fails falls through to the corner tests, which then find U shapes.
  if (a.y == b.y && StraightX(a.x, b.x, a.y)) return Corners{};
  if (a.x == b.x && StraightY(a.y, b.y, a.x)) return Corners{};
  if (std::optional<Loc> corner = OneCorner(a, b)) {
    Corners corners;
    corners.Push(*corner);
    return corners;
  }
  return TwoCorners(a, b);
}

bool LinkGrid::StraightX(int x1, int x2, int y) const {
  if (x1 == x2) return false;
  const auto [lo, hi] = std::minmax(x1, x2);
  for (int x = lo + 1; x < hi; ++x) {
    if (!Free(x, y)) return false;
  }
  return true;
}

bool LinkGrid::StraightY(int y1, int y2, int x) const {
  if (y1 == y2) return false;
  const auto [lo, hi] = std::minmax(y1, y2);
  for (int y = lo + 1; y < hi; ++y) {
    if (!Free(x, y)) return false;
  }
  return true;
}

// Each corner tests its column before its row and stops there: with both points in one column
// the row test would reach past the grid, and the column test always fails first.
std::optional<Loc> LinkGrid::OneCorner(Loc first, Loc second) const {
  const auto [l, r] = LeftFirst(first, second);
  if (l.y == r.y) return std::nullopt;
  const bool r_higher = r.y < l.y;
  // The corner in L's row, above or below R.
  if ((r_higher ? LineY(r.y + 1, l.y, r.x) : LineY(l.y, r.y - 1, r.x)) &&
      LineX(l.x + 1, r.x, l.y)) {
    return Loc{r.x, l.y};
  }
  // The corner in R's row, above or below L.
  if ((r_higher ? LineY(r.y, l.y - 1, l.x) : LineY(l.y + 1, r.y, l.x)) &&
      LineX(l.x, r.x - 1, r.y)) {
    return Loc{l.x, r.y};
  }
  return std::nullopt;
}

// Walks from the tile with the smaller x (the first on equal x) and asks, at each free cell,
// for a one-corner path to the other; the rings are tried after the walk on their side.
std::optional<Corners> LinkGrid::TwoCorners(Loc first, Loc second) const {
  const Loc l = LeftFirst(first, second).first;
  const Loc r = LeftFirst(first, second).second;
  const auto walk = [&](int dx, int dy) -> std::optional<Corners> {
    for (Loc p{l.x + dx, l.y + dy}; Inside(p); p = {p.x + dx, p.y + dy}) {
      if (!Free(p.x, p.y)) break;
      if (std::optional<Loc> corner = OneCorner(p, r)) {
        Corners corners;
        corners.Push(*corner);
        corners.Push(p);
        return corners;
      }
    }
    return std::nullopt;
  };
  const auto ring = [](Loc near_l, Loc near_r) {
    Corners corners;
    corners.Push(near_l);
    corners.Push(near_r);
    return corners;
  };
  if (std::optional<Corners> found = walk(1, 0)) return found;
  if (FreeToEdge({l.x + 1, l.y}, 1, 0) && FreeToEdge({r.x + 1, r.y}, 1, 0)) {
    return ring({columns_, l.y}, {columns_, r.y});
  }
  if (std::optional<Corners> found = walk(-1, 0)) return found;
  if (FreeToEdge({l.x - 1, l.y}, -1, 0) && FreeToEdge({r.x - 1, r.y}, -1, 0)) {
    return ring({-1, l.y}, {-1, r.y});
  }
  if (std::optional<Corners> found = walk(0, -1)) return found;
  if (FreeToEdge({l.x, l.y - 1}, 0, -1) && FreeToEdge({r.x, r.y - 1}, 0, -1)) {
    return ring({l.x, -1}, {r.x, -1});
  }
  if (std::optional<Corners> found = walk(0, 1)) return found;
  if (FreeToEdge({l.x, l.y + 1}, 0, 1) && FreeToEdge({r.x, r.y + 1}, 0, 1)) {
    return ring({l.x, rows_}, {r.x, rows_});
  }
  return std::nullopt;
}

bool LinkGrid::LineX(int x1, int x2, int y) const {
  const auto [lo, hi] = std::minmax(x1, x2);
  for (int x = lo; x <= hi; ++x) {
    if (!Free(x, y)) return false;
  }
  return true;
}

bool LinkGrid::LineY(int y1, int y2, int x) const {
  const auto [lo, hi] = std::minmax(y1, y2);
  for (int y = lo; y <= hi; ++y) {
    if (!Free(x, y)) return false;
  }
  return true;
}

bool LinkGrid::FreeToEdge(Loc from, int dx, int dy) const {
  for (Loc p = from; Inside(p); p = {p.x + dx, p.y + dy}) {
    if (!Free(p.x, p.y)) return false;
  }
  return true;
}

}  // namespace linkboard

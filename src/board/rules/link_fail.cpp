/*
 * Builds the route drawn for a failed link, and picks its middle leg for the error mark.
 */
#include "board/rules/link_fail.h"

#include "board/rules/path_find.h"

namespace linkboard {
namespace {

// Two ends and four turns.
constexpr size_t kMostPoints = 6;

}  // namespace

std::optional<FailRoute> ExplainFailedLink(const Board& board, Loc first, Loc second) {
  FailRoute route{PathFind::AStar::I().GetPath(board, first, second), "Teacher8"};
  std::vector<Loc>& points = route.points;
  if (!points.empty()) {
    // Going backwards keeps lower indexes valid after an erase: (0,0), (1,0), (2,0), (2,1) loses
    // only (1,0). Fewer than three points skip the loop.
    for (int i = static_cast<int>(points.size()) - 3; i >= 0; --i) {
      const Loc a = points[i];
      const Loc c = points[i + 2];
      if (a.x == c.x || a.y == c.y) points.erase(points.begin() + i + 1);
    }
  } else {
    route.key = "Teacher7";
    points.push_back(second);
    if (first.x != second.x && first.y != second.y) points.push_back({first.x, second.y});
    points.push_back(first);
  }
  if (points.size() > kMostPoints) return std::nullopt;
  return route;
}

// Needs at least two points; five points give the leg from 1 to 2.
std::pair<Loc, Loc> ErrorLeg(const std::vector<Loc>& points) {
  const size_t half = points.size() / 2;
  return {points[half - 1], points[half]};
}

}  // namespace linkboard

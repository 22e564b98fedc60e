/*
 * Both public searches turn a board into a width, a height and a test for free cells, then hand
 * these to one breadth-first search that knows nothing of the board. Cells are numbered x + y *
 * width, and that number indexes the shared grid buffer, where parent links are left for the way
 * back. Because the buffers belong to the instance, two searches must not run on it at once.
 */
#include "board/rules/path_find.h"

#include <cstdlib>

namespace PathFind {

AStar& AStar::I() {
  static AStar shared;
  return shared;
}

std::vector<Loc> AStar::GetPath(const linkboard::Board& board, Loc start, Loc end) {
  const int width = board.Columns();
  const int height = board.Rows();
  // The ring shifts the cells by one: board cell (0, 0) is searched as (1, 1), and the offset of
  // -1 turns ring column 0 into -1 in the result.
  const Loc s{start.x + 1, start.y + 1};
  const Loc e{end.x + 1, end.y + 1};
  const auto is_slot_emty = [&](int x, int y) {
    // The ring is tested first, since x - 1 or y - 1 would lie outside the board there.
    if (x == 0 || y == 0 || x == width + 1 || y == height + 1) return true;
    if ((x == s.x && y == s.y) || (x == e.x && y == e.y)) return true;
    return !board.At({x - 1, y - 1}).IsBlock();
  };
  return _get_path(width + 2, height + 2, is_slot_emty, s, e, {-1, -1});
}

std::vector<Loc> AStar::GetPathNoBoundary(const linkboard::Board& board, Loc start, Loc end) {
  const auto is_slot_emty = [&](int x, int y) {
    if ((x == start.x && y == start.y) || (x == end.x && y == end.y)) return true;
    return !board.At({x, y}).IsBlock();
  };
  return _get_path(board.Columns(), board.Rows(), is_slot_emty, start, end, {0, 0});
}

template <class IsSlotEmty>
std::vector<Loc> AStar::_get_path(int width, int height, IsSlotEmty is_slot_emty, Loc start,
                                  Loc end, Loc off) {
  const auto key = [width](int x, int y) { return x + y * width; };
  grids_.assign(width * height, Grid{});
  open_list_.clear();
  open_list_.push_back(key(start.x, start.y));
  grids_[open_list_.front()].list = 1;

  // The turn penalty at `cur` for stepping on to (x, y): none going straight or leaving the
  // start, 1 when the turn lands on the end's row or column, else 2.
  const auto extra_cost = [&](int cur, int x, int y) {
    const int parent = grids_[cur].parent;
    if (parent < 0) return 0;
    // A straight step keeps the row or column of the cell before `cur`: after (1, 1) and (2, 1),
    // going to (3, 1) costs 10, but (2, 2) costs 12, or 11 in line with the end.
    if (x == parent % width || y == parent / width) return 0;
    return x == end.x || y == end.y ? 1 : 2;
  };

  int found = -1;
  for (size_t head = 0; head < open_list_.size(); ++head) {
    const int cur = open_list_[head];
    const int cx = cur % width;
    const int cy = cur / width;
    if (cx == end.x && cy == end.y) {
      found = cur;
      break;
    }
    constexpr int kSteps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const auto& step : kSteps) {
      const int x = cx + step[0];
      const int y = cy + step[1];
      if (x < 0 || y < 0 || x >= width || y >= height) continue;
      Grid& node = grids_[key(x, y)];
      if (node.list == 2 || !is_slot_emty(x, y)) continue;
      const int cost = grids_[cur].g + 10 + extra_cost(cur, x, y);
      // An equal cost keeps the parent found first.
      if (node.g == 0 || cost < node.g) {
        node.g = cost;
        node.parent = cur;
      }
      if (node.list == 0) {
        node.list = 1;
        open_list_.push_back(key(x, y));
      }
    }
    grids_[cur].list = 2;
  }

  std::vector<Loc> route;
  // A failed search leaves `found` at -1, so the loop does not run and the route is empty.
  for (int at = found; at >= 0; at = grids_[at].parent) {
    route.push_back({at % width + off.x, at / width + off.y});
    if (at == key(start.x, start.y)) break;
  }
  return route;
}

}  // namespace PathFind

/*
 * Checks LinkGrid's path search in two ways: against a table of small boards with known corners
 * and scores, and against a separate search on 400 random boards. FewestTurns works out from the
 * board alone how many turns a link needs, and Path must return a value exactly when that is two
 * or fewer. A returned path then goes through ExpectSoundPath, which walks its cells one by one.
 * The table pins down which of several valid paths wins, something the random comparison leaves
 * open.
 */
#include "board/rules/link_rule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <deque>

#include "board/board_picture.h"
#include "board/rules/random_list.h"

namespace linkboard {
namespace {

// Coordinates of -1, or equal to the board's width or height, lie on the ring around it. Corners
// stand in the order Path reports them, which need not run from a to b: "walk down, then one
// corner" lists (2, 2) before (0, 2), though a walk from a reaches (0, 2) first.
struct Example {
  const char* name;
  std::vector<std::string> picture;
  Loc a;
  Loc b;
  std::vector<Loc> corners;
  int score;
};

TEST(LinkRule, GivesTheCornersAndScoreOfTheFirstPathInSearchOrder) {
  const Example examples[] = {
      {"neighbours", {"AA.."}, {0, 0}, {1, 0}, {}, 2},
      {"straight over an empty Disable cell", {"A-A"}, {0, 0}, {2, 0}, {}, 3},
      {"straight down", {"A", ".", "A"}, {0, 0}, {0, 2}, {}, 3},
      {"one corner, the column of the right tile first",
       {"A..", "..A"},
       {0, 0},
       {2, 1},
       {{2, 0}},
       4},
      {"top ring before the path below",
       {"ABA.", "....", "...."},
       {0, 0},
       {3, 0},
       {{0, -1}, {3, -1}},
       6},
      {"walk down, then one corner", {"B.A", "AB.", "..."}, {0, 1}, {2, 0}, {{2, 2}, {0, 2}}, 6},
      {"right ring", {"BA", ".#", "BA"}, {1, 0}, {1, 2}, {{2, 0}, {2, 2}}, 5},
      {"left ring", {"AB", "#.", "AB"}, {0, 0}, {0, 2}, {{-1, 0}, {-1, 2}}, 5},
      {"a Block stops, the ring goes round", {"A#A"}, {0, 0}, {2, 0}, {{0, -1}, {2, -1}}, 5},
      {"an Event cell stops too", {"A!A"}, {0, 0}, {2, 0}, {{0, -1}, {2, -1}}, 5},
  };
  for (const Example& example : examples) {
    SCOPED_TRACE(example.name);
    const Board board = Picture(example.picture);
    const std::optional<LinkPath> path = LinkGrid(board).Path(example.a, example.b);
    ASSERT_TRUE(path);
    EXPECT_EQ(std::vector<Loc>(path->corners.begin(), path->corners.end()), example.corners);
    EXPECT_EQ(path->Score(), example.score);
    // The score counts the cells of the path with both ends included: from (0, 0) over the corner
    // (2, 0) to (2, 1) makes 4.
    EXPECT_EQ(static_cast<int>(path->Cells().size()), example.score);
    EXPECT_EQ(path->Cells().front(), example.a);
    EXPECT_EQ(path->Cells().back(), example.b);
  }
}

// An independent answer: the fewest turns of any path through free cells, by a search over
// (cell, heading) on the grid with its ring.
int FewestTurns(const Board& board, Loc a, Loc b) {
  const int w = board.Columns() + 2;
  const int h = board.Rows() + 2;
  // The tile at b counts as free because the path has to enter it. Outside the board just the
  // ring, one cell deep, is free, which bounds the search and keeps key inside the table.
  const auto free = [&](Loc at) {
    if (at == b) return true;
    if (!board.Contains(at))
      return at.x >= -1 && at.y >= -1 && at.x <= board.Columns() && at.y <= board.Rows();
    return !board.At(at).IsBlock();
  };
  constexpr std::array<Loc, 4> kHeadings{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  std::vector<int> turns(w * h * 4, 1 << 20);
  std::deque<std::pair<Loc, int>> queue;
  // Adding one to both coordinates makes room for the ring at -1. On a 3 x 2 board w is 5, so cell
  // (0, 0) with heading 2 gets (1 + 1 * 5) * 4 + 2 = 26.
  const auto key = [&](Loc at, int d) { return ((at.x + 1) + (at.y + 1) * w) * 4 + d; };
  for (int d = 0; d < 4; ++d) {
    // Zero turns for all four headings makes the first step free whichever way it goes. Nothing
    // can improve on zero, so the start is never queued again.
    turns[key(a, d)] = 0;
    queue.push_back({a, d});
  }
  int best = 1 << 20;
  while (!queue.empty()) {
    const auto [at, d] = queue.front();
    queue.pop_front();
    const int t = turns[key(at, d)];
    if (at == b) best = std::min(best, t);
    if (at == b && !(at == a)) continue;
    for (int nd = 0; nd < 4; ++nd) {
      const Loc next{at.x + kHeadings[nd].x, at.y + kHeadings[nd].y};
      if (!free(next)) continue;
      const int nt = t + (nd != d && !(at == a));
      if (nt >= turns[key(next, nd)]) continue;
      turns[key(next, nd)] = nt;
      // A step costs zero turns or one, so straight steps go to the front of the queue and turns
      // to the back. States then come out in order of turns, as a 0-1 breadth-first search needs.
      if (nt == t)
        queue.push_front({next, nd});
      else
        queue.push_back({next, nd});
    }
  }
  // An unreachable b leaves the start value of 1 << 20, which the caller's test for at most two
  // turns reads as no link.
  return best;
}

void ExpectSoundPath(const Board& board, const LinkPath& path) {
  const std::vector<Loc> cells = path.Cells();
  ASSERT_EQ(static_cast<int>(cells.size()), path.Score());
  const LinkGrid grid(board);
  int turns = 0;
  for (size_t i = 1; i < cells.size(); ++i) {
    EXPECT_EQ(std::abs(cells[i].x - cells[i - 1].x) + std::abs(cells[i].y - cells[i - 1].y), 1);
    // The first and last cells hold the tiles being linked, so freedom and turns are checked just
    // for the cells between them.
    if (i + 1 < cells.size()) {
      EXPECT_TRUE(grid.Free(cells[i].x, cells[i].y));
      const bool straight = cells[i + 1].x - cells[i].x == cells[i].x - cells[i - 1].x &&
                            cells[i + 1].y - cells[i].y == cells[i].y - cells[i - 1].y;
      turns += !straight;
    }
  }
  EXPECT_LE(turns, 2);
  EXPECT_EQ(turns, path.corners.count);
}

TEST(LinkRule, AgreesWithAnIndependentSearchOnRandomBoards) {
  Random random(20270104);
  int linked = 0;
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    const int columns = random.Range(1, 9);
    const int rows = random.Range(1, 9);
    std::vector<std::string> picture(rows, std::string(columns, '.'));
    const int fill = random.Range(20, 90);
    for (std::string& row : picture) {
      for (char& c : row) {
        const int roll = random.Range(0, 100);
        // With fill at 50, rolls 0 to 49 give a tile, 50 to 53 one of the five special cells and
        // the rest an empty cell.
        c = roll < fill ? 'A' : roll < fill + 4 ? "#-~!?"[random.Range(0, 5)] : '.';
      }
    }
    const Board board = Picture(picture);
    const LinkGrid grid(board);
    const std::vector<int> tiles = board.TileIndexes();
    for (size_t i = 0; i < tiles.size(); ++i) {
      for (size_t j = i + 1; j < tiles.size(); ++j) {
        const Loc a = board.LocOf(tiles[i]);
        const Loc b = board.LocOf(tiles[j]);
        const std::optional<LinkPath> path = grid.Path(a, b);
        ASSERT_EQ(path.has_value(), FewestTurns(board, a, b) <= 2)
            << testing::PrintToString(Drawing(board)) << " from " << a.x << "," << a.y << " to "
            << b.x << "," << b.y;
        if (path) ExpectSoundPath(board, *path);
        ++(path ? linked : refused);
      }
    }
  }
  // Both answers have to occur often, or the comparison above could pass while hardly testing one
  // of them.
  EXPECT_GT(linked, 1000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace linkboard

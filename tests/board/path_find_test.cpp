/*
 * Checks the routes of the A* finder, with the ring around the board (GetPath) and without it
 * (GetPathNoBoundary). The tests share the one instance from AStar::I(), so a search must leave
 * nothing behind that changes the next. Routes come back from the goal to the start, both
 * included, and an empty list means that there is no route.
 */
#include "board/rules/path_find.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board_picture.h"

namespace linkboard {
namespace {

using PathFind::AStar;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(PathFind, FindsTheFewestCellsAndBreaksTiesByCostThenNeighbourOrder) {
  AStar& finder = AStar::I();
  const Board open = Picture({"..", ".."});
  EXPECT_THAT(finder.GetPathNoBoundary(open, {1, 1}, {1, 1}), ElementsAre(Loc{1, 1}));
  EXPECT_THAT(finder.GetPathNoBoundary(open, {0, 0}, {1, 0}), ElementsAre(Loc{1, 0}, Loc{0, 0}));
  EXPECT_THAT(finder.GetPathNoBoundary(open, {0, 0}, {1, 1}),
              ElementsAre(Loc{1, 1}, Loc{0, 1}, Loc{0, 0}))
      << "(0, 1) is found before (1, 0), and an equal cost keeps it";

  const Board row = Picture({"AAAA"});
  const std::vector<Loc> over_the_top{{3, 0}, {3, -1}, {2, -1}, {1, -1}, {0, -1}, {0, 0}};
  EXPECT_EQ(finder.GetPath(row, {0, 0}, {3, 0}), over_the_top);
  EXPECT_EQ(finder.GetPath(Picture({"AAAA", "...."}), {0, 0}, {3, 0}), over_the_top)
      << "the ring above wins over the free row below";
  // The tiles between the ends block the row, and without the ring there is no way round them.
  EXPECT_THAT(finder.GetPathNoBoundary(row, {0, 0}, {3, 0}), IsEmpty())
      << "and a later search starts afresh";
}

TEST(PathFind, PrefersFewerTurnsAmongEquallyShortRoutes) {
  // Two routes of five cells from (0, 0) to (2, 2); the one with a single turn costs less.
  const Board board = Picture({
      "A..",
      "...",
      "..A",
  });
  const std::vector<Loc> route = AStar::I().GetPathNoBoundary(board, {0, 0}, {2, 2});
  ASSERT_EQ(route.size(), 5u);
  int turns = 0;
  for (size_t i = 1; i + 1 < route.size(); ++i) {
    // Comparing x steps is enough here: on a shortest route each step moves by one in either x or
    // y, so a turn changes the x step. Going along the top row and then down gives x steps 0, 0,
    // -1, -1 from the goal back, which is one turn.
    turns += (route[i + 1].x - route[i].x) != (route[i].x - route[i - 1].x);
  }
  EXPECT_EQ(turns, 1);
}

TEST(PathFind, GivesNothingWhenTheStartIsWalledIn) {
  const Board board = Picture({
      ".#..",
      "#A#.",
      ".#.A",
  });
  EXPECT_THAT(AStar::I().GetPath(board, {1, 1}, {3, 2}), IsEmpty());
  // From this side the search can spread over the free cells and the ring before it has to give
  // up.
  EXPECT_THAT(AStar::I().GetPath(board, {3, 2}, {1, 1}), IsEmpty());
}

}  // namespace
}  // namespace linkboard

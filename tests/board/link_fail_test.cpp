/*
 * Checks the route drawn to explain why two tiles do not link. ExplainFailedLink looks for a free
 * route first and falls back to a line or an L through the obstacles; ErrorLeg then picks the leg
 * of that route to mark as wrong. Locations are x, then y, from the top left of the picture.
 */
#include "board/rules/link_fail.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board_picture.h"

namespace linkboard {
namespace {

using testing::ElementsAre;

TEST(LinkFail, ShowsTheTurnsOfTheShortestFreeRoute) {
  // A free route exists but needs three turns.
  const Board board = Picture({
      "#####",
      "#A###",
      "#...#",
      "###.#",
      "#A..#",
      "#####",
  });
  const std::optional<FailRoute> route = ExplainFailedLink(board, {1, 1}, {1, 4});
  ASSERT_TRUE(route);
  EXPECT_STREQ(route->key, "Teacher8");
  EXPECT_THAT(route->points, ElementsAre(Loc{1, 4}, Loc{3, 4}, Loc{3, 2}, Loc{1, 2}, Loc{1, 1}))
      << "from the second tile to the first, straight-through points dropped";
  // With five points the marked leg is the second; the shorter routes below mark their first.
  EXPECT_THAT(ErrorLeg(route->points), testing::Pair(Loc{3, 4}, Loc{3, 2}));
}

TEST(LinkFail, DrawsALineOrAnLWhenATileIsWalledIn) {
  const Board board = Picture({
      "###.",
      "#A#.",
      "###A",
  });
  const std::optional<FailRoute> route = ExplainFailedLink(board, {1, 1}, {3, 2});
  ASSERT_TRUE(route);
  EXPECT_STREQ(route->key, "Teacher7");
  EXPECT_THAT(route->points, ElementsAre(Loc{3, 2}, Loc{1, 2}, Loc{1, 1}))
      << "through the first tile's column and the second tile's row";
  EXPECT_THAT(ErrorLeg(route->points), testing::Pair(Loc{3, 2}, Loc{1, 2}));

  // The column itself is blocked, but a route may leave the board, so a free one exists and the
  // key differs from the walled-in case.
  const Board column = Picture({"A", "#", "#", "A"});
  const std::optional<FailRoute> straight = ExplainFailedLink(column, {0, 0}, {0, 3});
  ASSERT_TRUE(straight);
  EXPECT_STREQ(straight->key, "Teacher8") << "round the ring";

  // Both tiles share a column, so the corner of the L would fall on a tile and only two points
  // remain.
  const Board sealed = Picture({"###", "#A#", "###", "#A#", "###"});
  const std::optional<FailRoute> line = ExplainFailedLink(sealed, {1, 1}, {1, 3});
  ASSERT_TRUE(line);
  EXPECT_THAT(line->points, ElementsAre(Loc{1, 3}, Loc{1, 1}));
  EXPECT_THAT(ErrorLeg(line->points), testing::Pair(Loc{1, 3}, Loc{1, 1}));
}

TEST(LinkFail, LeavesRoutesOfMoreThanFourTurnsUnexplained) {
  // The only way turns at (1,3), (3,3), (3,1), (5,1) and (5,5), five times; the outer walls keep
  // the ring out of reach.
  const Board board = Picture({
      "#######",
      "#A#...#",
      "#.#.#.#",
      "#...#.#",
      "#####.#",
      "#A....#",
      "#######",
  });
  EXPECT_FALSE(ExplainFailedLink(board, {1, 1}, {1, 5}));
}

}  // namespace
}  // namespace linkboard

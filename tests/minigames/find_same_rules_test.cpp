/*
 * Checks the rules of the find-pairs board without a scene, with seeded randoms so that a failure
 * repeats. Layers picks the layout of the next board, DealBoard fills a board with kinds, where 0
 * is a hole, and CellSize scales it to the space it gets. DrawAtlas chooses the picture packs.
 */
#include "minigames/find_same/rules/find_same_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "minigames/common/rules/packs.h"

namespace GameFindSame {
namespace {

std::vector<int> Kinds(int count) {
  std::vector<int> kinds;
  for (int i = 1; i <= count; ++i) kinds.push_back(100 + i);
  return kinds;
}

TEST(FindSameLayers, EachLayerDealsItsDrawnBoardsAndTheLastRepeats) {
  LevelData level;
  level.cfgs = {{4, 4, {2, 2}, {3, 3}, 0}, {5, 6, {1, 3}, {2, 4}, 0}};
  platform::Random random(5);
  Layers layers;
  std::vector<int> seen;
  for (int board = 0; board < 12; ++board) {
    const bool fresh = layers.NextLayer(level, random);
    // Only boards 0 to 2 are predictable: the first layer draws from {2, 2}, so exactly two
    // boards, while the second may draw one to three.
    if (board <= 2) {
      EXPECT_EQ(fresh, board != 1) << "two boards of the first layer, board " << board;
    }
    seen.push_back(layers.nLayerIndex);
  }
  EXPECT_EQ(seen[0], 0);
  EXPECT_EQ(seen[1], 0);
  EXPECT_THAT(std::vector<int>(seen.begin() + 2, seen.end()), testing::Each(1));
}

TEST(FindSameDeal, PairsTwiceAndEveryOtherTileUnique) {
  platform::Random random(9);
  // Three pairs fill 6 of the 16 cells and leave 10 singles, so 13 of the 48 kinds are used.
  const std::vector<int> board = DealBoard(Kinds(48), 16, 3, random);
  std::map<int, int> counts;
  for (const int kind : board) ++counts[kind];
  int pairs = 0;
  int singles = 0;
  for (const auto& [kind, count] : counts) {
    EXPECT_NE(kind, 0);
    (count == 2 ? pairs : singles) += 1;
    EXPECT_LE(count, 2);
  }
  EXPECT_EQ(pairs, 3);
  EXPECT_EQ(singles, 10);
}

TEST(FindSameDeal, TooFewKindsLeaveHolesRatherThanFailing) {
  platform::Random random(2);
  const std::vector<int> board = DealBoard(Kinds(5), 12, 2, random);
  ASSERT_EQ(board.size(), 12u);
  // Two pairs take 4 cells and two kinds; the three kinds left fill 3 more cells, and 5 stay 0.
  EXPECT_EQ(std::count(board.begin(), board.end(), 0), 12 - 2 * 2 - 3);
}

TEST(DrawAtlas, DifferentPacksOfTheParkEachWithAllItsImages) {
  platform::Random random(1);
  for (int round = 0; round < 20; ++round) {
    const AtlasData atlas = minigames::DrawAtlas(3, 16, random);
    ASSERT_EQ(atlas.packid.size(), 3u);
    EXPECT_EQ(std::set<int>(atlas.packid.begin(), atlas.packid.end()).size(), 3u);
    for (const int pack : atlas.packid) EXPECT_TRUE(pack >= 1 && pack <= 26) << pack;
    EXPECT_THAT(atlas.count, testing::Each(16));
  }
}

TEST(FindSameLayers, CellSizeFitsTheBoardAndTheCap) {
  const CfgData cfg{4, 5, {1, 1}, {1, 1}, 0};
  EXPECT_EQ(CellSize(cfg, 600, 800, 130), 130);
  // Row counts the cells across and col those down: 401 / 4 is rounded down to 100, and in the
  // next case 450 / 5 gives 90.
  EXPECT_EQ(CellSize(cfg, 401, 800, 130), 100);
  EXPECT_EQ(CellSize(cfg, 600, 450, 130), 90);
}

}  // namespace
}  // namespace GameFindSame

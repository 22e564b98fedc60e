/*
 * Checks the rules of the cube game without any scene: level sizes, the dealing of pictures, the
 * closing of gaps, which cubes can be reached, and reshuffling. Pictures are cleared in threes, so
 * levels and deals must come in whole triples. A grid maps cells to cubes and cubes to cells, and
 * its moves are returned as cell swaps in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "minigames/magic_cube/rules/cube_grid.h"
#include "minigames/magic_cube/rules/cube_level.h"

namespace GameMagicCube {
namespace {

using testing::ElementsAre;

TEST(CubeLevel, FreeGameIsSmallLaterOnesFollowTheirDepthsAndAllHoldWholeTriples) {
  platform::Random random(3);
  for (int round = 0; round < 200; ++round) {
    const CfgData free = CreateLevel(true, 600, 600, 100, random);
    EXPECT_TRUE(free.range.x >= 3 && free.range.x <= 4);
    EXPECT_TRUE(free.range.y >= 4 && free.range.y <= 5);
    // A depth of 6 makes the total divisible by three whatever the face.
    EXPECT_EQ(free.range.z, 6);

    const CfgData cfg = CreateLevel(false, 600, 600, 100, random);
    const Int3 r = cfg.range;
    ASSERT_TRUE(r.x >= 5 && r.x <= 6 && r.y >= 5 && r.y <= 6);
    const int face = r.x * r.y;
    // Of the possible faces 25, 30 and 36 only 25 is not divisible by three, so its depth has to
    // be. For the others the integer division gives a least depth of 5 or 4.
    if (face % 3 != 0) {
      EXPECT_TRUE(r.z == 6 || r.z == 9) << face;
    } else {
      EXPECT_TRUE(r.z >= 150 / face && r.z <= 10) << face << " " << r.z;
    }
    EXPECT_EQ(face * r.z % 3, 0);
    EXPECT_EQ(cfg.time, face * r.z * 6);
  }
}

TEST(CubeLevel, SizeFitsTheAreaAndCentresTheBlock) {
  platform::Random random(1);
  const CfgData cfg = CreateLevel(true, 500, 400, 90, random);
  // The height decides here: 400 / 6 rounds down to 66, less than 90 and the 125 or 166 the width
  // allows, so the size is 0.66.
  const float expected =
      std::min({90.0f, std::floor(500.0f / cfg.range.x), std::floor(400.0f / 6)}) / 100;
  EXPECT_FLOAT_EQ(cfg.size, expected);
  // The middle of six layers numbered 0 to 5 is 2.5.
  EXPECT_FLOAT_EQ(cfg.center[2], 2.5f * cfg.size);
}

TEST(CubeIds, EveryPictureInWholeTriplesAndRepeatsBeyondNinetyOne) {
  platform::Random random(8);
  std::map<int, int> few;
  for (const int id : CubeIds(30, random)) ++few[id];
  // Thirty ids are ten triples, fewer than the 91 pictures, so no picture is used twice.
  EXPECT_EQ(few.size(), 10u);
  for (const auto& [id, count] : few) EXPECT_EQ(count, 3);

  std::map<int, int> many;
  const std::vector<int> ids = CubeIds(360, random);
  ASSERT_EQ(ids.size(), 360u);
  for (const int id : ids) ++many[id];
  // 360 ids are 120 triples. Every picture from 2 to 92 gets one, and the 29 left over must repeat
  // some.
  EXPECT_EQ(many.size(), 91u);
  int repeated = 0;
  for (const auto& [id, count] : many) {
    EXPECT_TRUE(id >= 2 && id <= 92);
    EXPECT_EQ(count % 3, 0);
    if (count >= 6) ++repeated;
  }
  EXPECT_GT(repeated, 0);
}

/// A block whose cubes all bear a picture of their own unless given.
CubeGrid Block(Int3 range, std::map<int, int> pictures = {}) {
  std::vector<int> ids(range.x * range.y * range.z);
  // Filling from 1000 up keeps the other cubes from matching each other or a given picture.
  for (int i = 0; i < int(ids.size()); ++i) ids[i] = pictures.contains(i) ? pictures[i] : 1000 + i;
  return CubeGrid(range, ids);
}

TEST(CubeGather, LowerHalfOfAnEvenAxisSlidesUpToItsUpperMiddleLayer) {
  CubeGrid grid = Block({6, 1, 1});
  // Cell 2 moves into the gap at 3, then 1 and 0 follow, which leaves the hole at the outer end.
  grid.Remove(grid.CubeAt(3));
  const std::vector<CellSwap> swaps = grid.Gather(0);
  ASSERT_FALSE(swaps.empty());
  EXPECT_EQ(swaps[0].a, 2);
  EXPECT_EQ(swaps[0].b, 3) << "layer 3 is the lower anchor of six";
  EXPECT_TRUE(grid.CellEmpty(0)) << "the layers below follow in the same pass";
  EXPECT_FALSE(grid.CellEmpty(3));

  CubeGrid four = Block({4, 1, 1});
  four.Remove(four.CubeAt(3));
  EXPECT_TRUE(four.Gather(0).empty()) << "no upper layer of four moves";
}

TEST(CubeGather, AnUpperCubeTakesTheFarthestEmptyCellBeforeALiveOne) {
  CubeGrid grid = Block({7, 1, 1});
  grid.Remove(grid.CubeAt(4));
  grid.Remove(grid.CubeAt(5));
  const int moving = grid.CubeAt(6);
  grid.Gather(0);
  // The middle of seven is layer 3. Its live cube stops the search, so 4 is the farthest free
  // cell.
  EXPECT_EQ(grid.Index(moving).x, 4) << "past 5, up to the middle's neighbour";
  EXPECT_TRUE(grid.CellEmpty(6));
}

TEST(CubeGather, OneCubeOfAParallelLineMovesPerPass) {
  // Three removed cubes along z at x = 3 of a 6 x 1 x 3 block: the x pass moves one cube of
  // layer 2 toward them, then the rest of that line waits.
  CubeGrid grid = Block({6, 1, 3});
  for (int z = 0; z < 3; ++z) grid.Remove(grid.CubeAt(grid.CellIndex({3, 0, z})));
  const std::vector<CellSwap> swaps = grid.Gather(0);
  int fromLayer2 = 0;
  for (const CellSwap& s : swaps) fromLayer2 += grid.CellOf(s.a).x == 2;
  EXPECT_EQ(fromLayer2, 1);
}

TEST(CubeOptional, OutsideOrBesideAnEmptyCellIsReachable) {
  CubeGrid grid = Block({3, 3, 3}, {{0, 7}, {1, 7}, {13, 7}});
  // Cube 13 is the hidden centre: three 7s exist, but only two can be reached.
  EXPECT_TRUE(grid.EliminateCubes().empty());
  grid.Remove(grid.CubeAt(grid.CellIndex({1, 1, 0})));
  // The cube removed at (1, 1, 0) touched the centre, so cube 13 now counts as reachable and
  // completes the triple.
  EXPECT_THAT(grid.EliminateCubes(), ElementsAre(0, 1, 13)) << "a hole beside the centre";
}

TEST(CubeRearrange, ShufflesUntilThreeReachableShareAPicture) {
  // The block's only triple has a member in the hidden centre.
  CubeGrid grid = Block({3, 3, 3}, {{0, 7}, {1, 7}, {13, 7}});
  ASSERT_TRUE(grid.EliminateCubes().empty());
  platform::Random random(4);
  const std::vector<CellSwap> swaps = grid.Rearrange(random);
  EXPECT_FALSE(swaps.empty());
  EXPECT_THAT(grid.EliminateCubes(), testing::SizeIs(3));
  // Swaps must update both directions of the mapping. If they disagreed, looking up a cube by its
  // cell would give the wrong one.
  for (int cube = 0; cube < grid.CellCount(); ++cube)
    EXPECT_EQ(grid.CubeAt(grid.CellIndex(grid.Index(cube))), cube) << "cells and cubes agree";
}

}  // namespace
}  // namespace GameMagicCube

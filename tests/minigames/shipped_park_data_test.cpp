// What the park's games need of the data that ships with them.

#include <fmt/core.h>

#include <cmath>
#include <set>

#include "data/config/const_tables.h"
#include "engine/draw/sprite.h"
#include "framework/loading/load_mgr.h"
#include "minigames/find_same/rules/find_same_rules.h"
#include "minigames/vesk/rules/vesk_chain.h"
#include "minigames/wood_block/shape_block_list.h"
#include "support/game_test.h"

namespace {

constexpr int kKindNum = 16;
// The chain's tiles are this wide; lanes of a path must keep them apart.
constexpr float kTile = 72;

using ShippedParkData = GameTest;

TEST_F(ShippedParkData, EveryUnpairedFindPairsTileCanHaveAKindOfItsOwn) {
  const auto level = LoadMgr::LoadPackagedJson<GameFindSame::LevelData>("Json/CfgFind/cfg_data");
  ASSERT_TRUE(level);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(level->cfgs.empty());
  EXPECT_GT(level->time, 0);
  for (const GameFindSame::CfgData& cfg : level->cfgs) {
    const int cells = cfg.row * cfg.col;
    ASSERT_EQ(cfg.ayEliminate.size(), 2u);
    // A board with p pairs needs p kinds for them and cells - 2p for the singles, cells - p in
    // all. The fewest pairs need the most kinds, so the lower bound is tested: 30 cells with 2
    // pairs need 28 of the 48.
    EXPECT_LE(cells - cfg.ayEliminate[0], 3 * kKindNum) << cfg.row << "x" << cfg.col;
    // Even the largest number of pairs must fit on the board.
    EXPECT_LE(2 * cfg.ayEliminate[1], cells);
    EXPECT_GE(cfg.ayShape.at(0), 1);
  }
}

// Projects p onto the line through a and b and clamps t to 0..1, so a point beyond an end is
// measured to that end. For p (5, 3), a (0, 0) and b (4, 0), t is 20 / 16, clamped to 1, and the
// distance is hypot(1, 3), about 3.16. a and b must differ, as their squared distance is the
// divisor.
float SegmentDistance(GameVesk::Point p, GameVesk::Point a, GameVesk::Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

TEST_F(ShippedParkData, FourPathsWhoseLanesLieATileApart) {
  for (int n = 1; n <= 4; ++n) {
    const auto cfg =
        LoadMgr::LoadPackagedJson<GameVesk::CfgData>(fmt::format("Json/Path/Path{}", n));
    ASSERT_TRUE(cfg) << n;
    const std::vector<GameVesk::Point>& p = cfg->poss;
    ASSERT_GE(p.size(), 2u);
    EXPECT_GT(cfg->nKindEliminate, 0);
    EXPECT_GT(cfg->nSpeedEliminate, 0);
    EXPECT_LE(cfg->nKindOrigin, 2 * kKindNum);
    // j starts at i + 2 because neighbouring segments share a point and would measure 0. Both ends
    // of each later segment are held against segment i.
    for (size_t i = 0; i + 1 < p.size(); ++i)
      for (size_t j = i + 2; j + 1 < p.size(); ++j)
        for (const GameVesk::Point& end : {p[j], p[j + 1]})
          EXPECT_GE(SegmentDistance(end, p[i], p[i + 1]), kTile)
              << "path " << n << " segments " << i << " and " << j;
  }
}

TEST_F(ShippedParkData, TheSingleCellShapeAndSimpleShapesForTheFirstMinutes) {
  const auto list =
      LoadMgr::LoadPackagedJson<GameWoodBlock::ShapeBlockList>("Json/WoodBlock/ShapeBlocks");
  ASSERT_TRUE(list);
  const std::vector<GameWoodBlock::Shape> shapes = list->Shapes();
  ASSERT_FALSE(shapes.empty());
  EXPECT_EQ(shapes[0].id, 0);
  EXPECT_EQ(shapes[0].cells.size(), 1u) << "a revive's last try relies on it";
  std::set<int> ids;
  for (const GameWoodBlock::Shape& shape : shapes) {
    // insert reports false in second for an id already there, so a repeated id fails here.
    EXPECT_TRUE(ids.insert(shape.id).second) << shape.id;
    EXPECT_FALSE(shape.cells.empty());
  }
  // At least six shapes must be simple ones.
  EXPECT_GT(std::count_if(shapes.begin(), shapes.end(), [](auto& s) { return !s.isComplexShape; }),
            5);
}

TEST_F(ShippedParkData, NinetyOneCubePicturesEachOfItsOwn) {
  std::set<std::string> names;
  for (const char* outline : {"circle", "square", "triangle", "star", "heart", "diamond", "hexagon",
                              "cross", "moon", "drop", "ring", "flower", "bolt"})
    for (const char* colour : {"red", "orange", "gold", "green", "teal", "blue", "plum"}) {
      // The 13 outlines and 7 colours give 91 names, such as cube_circle_red; the set would come
      // out smaller if an entry in either list were repeated.
      const std::string name = fmt::format("Minigames/cube_{}_{}", outline, colour);
      EXPECT_TRUE(Sprite::Find(name)) << name;
      names.insert(name);
    }
  EXPECT_EQ(names.size(), 91u);
}

}  // namespace

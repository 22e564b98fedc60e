/*
 * Drives the rules of the tile chain without a screen, along a fixed path with one corner. Line
 * builds a chain by moving it until there is room for each next tile, and numbers the tiles from 1
 * at the head, so the ids expected below are places in the list of kinds. Tiles then leave by id,
 * those ahead of the gap retreat, and TestWave tells which tiles match across a closed gap.
 */
#include "minigames/vesk/rules/vesk_chain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace GameVesk {
namespace {

using testing::ElementsAre;

// An L: 300 units right, then 200 up.
const std::vector<Point> kPath{{0, 0}, {300, 0}, {300, 200}};
constexpr Point kTile{50, 50};

/// A chain of tiles of these kinds, spaced one tile apart along the first leg, head first.
Chain Line(const std::vector<int>& kinds) {
  Chain chain(kPath);
  int id = 0;
  // Each step is 50 * 0.02 = 1 unit, so a tile joins at most about a unit later than the exact
  // spacing.
  for (const int kind : kinds) {
    while (!chain.WantsTile(kTile)) chain.Move(50, 0.02f);
    chain.Add(++id, kind);
  }
  return chain;
}

std::vector<int> Ids(const Chain& chain) {
  std::vector<int> ids;
  for (const Tile& t : chain.Tiles()) ids.push_back(t.id);
  return ids;
}

TEST(VeskChain, TilesJoinOneTileApartAndTheHeadEndsTheGameAtTheLastPoint) {
  Chain chain = Line({1, 2, 3});
  // The tolerance is that one unit of overshoot, with a little for rounding.
  EXPECT_NEAR(chain.Tiles()[0].pos.x - chain.Tiles()[1].pos.x, 50, 1.01);
  bool reached = false;
  // One unit a frame over a path of 500 units. The bound of 2000 frames makes a chain that never
  // arrives fail instead of hanging.
  for (int frame = 0; frame < 2000 && !reached; ++frame) reached = chain.Move(60, 1.0f / 60);
  ASSERT_TRUE(reached);
  EXPECT_EQ(chain.Tiles()[0].pos, (Point{300, 200})) << "round the corner";
  EXPECT_EQ(chain.Tiles()[0].kStatus, SlotStatus::Stop);
}

TEST(VeskChain, StepLandsOnEachAxisOnceNearerThanAStep) {
  EXPECT_EQ(StepToward({0, 0}, {10, 0}, 4), (Point{4, 0}));
  // Only 2 units remain, less than the step of 4, so the point lands on the target and does not
  // overshoot to 12.
  EXPECT_EQ(StepToward({8, 0}, {10, 0}, 4), (Point{10, 0}));
  // The target is 50 away, so a step of 5 covers a tenth of each axis: 3 and 4.
  const Point diagonal = StepToward({0, 0}, {30, 40}, 5);
  EXPECT_FLOAT_EQ(diagonal.x, 3);
  EXPECT_FLOAT_EQ(diagonal.y, 4);
}

TEST(VeskChain, CandidatesAreTheTilesJustAheadOfARemoval) {
  const Chain chain = Line({1, 2, 3, 4, 5});
  EXPECT_THAT(chain.RemovalCandidates(3, 4), ElementsAre(2)) << "neighbours: one candidate";
  // The removed ids come in any order, and the candidates come back head first: 1 is ahead of 2,
  // and 4 is ahead of 5.
  EXPECT_THAT(chain.RemovalCandidates(5, 2), ElementsAre(1, 4));
  EXPECT_TRUE(chain.RemovalCandidates(1, 2).empty()) << "the head has nothing ahead";
}

TEST(VeskChain, AGapClosesByPullingTheTilesAheadBackOneTile) {
  Chain chain = Line({1, 2, 3, 4});
  // Noted before the removal, since each tile ahead of the gap must end exactly where the tile
  // behind it stood.
  const Point second = chain.Tiles()[1].pos;
  const Point third = chain.Tiles()[2].pos;
  chain.StartRemoval(3);
  chain.Leave(3);
  EXPECT_THAT(Ids(chain), ElementsAre(1, 2, 4));
  ASSERT_TRUE(chain.BeginRetreat());
  // Two steps of 0.05 make up the whole 0.1, so only the second reports the end.
  EXPECT_FALSE(chain.AdvanceRetreat(0.05f, 0.1f));
  EXPECT_TRUE(chain.AdvanceRetreat(0.05f, 0.1f));
  EXPECT_EQ(chain.Tiles()[0].pos, second);
  EXPECT_EQ(chain.Tiles()[1].pos, third);
}

TEST(VeskChain, ARetreatFollowsThePathRoundACorner) {
  Chain chain(kPath);
  chain.Add(1, 1);
  for (int i = 0; i < 35; ++i) chain.Move(10, 1);  // 350 along: 50 up the second leg
  chain.Add(2, 2);
  chain.Move(10, 24);  // 240 along the first leg
  // The head is past the corner and the leaving tile before it, so the way back has to visit (300,
  // 0) first. A straight line to (240, 0) would cut the corner.
  chain.Leave(2);
  const Tile& head = chain.Tiles()[0];
  EXPECT_THAT(head.ayRetreatPos, ElementsAre(Point{300, 0}, Point{240, 0}));
  EXPECT_EQ(head.nLocIndex, 1);
}

TEST(VeskChain, AWaveRemovesTilesThatMeetAtAClosedGap) {
  // 1 2 2 [x] 2 5: once x goes, 2 meets 2 at the gap.
  Chain chain = Line({1, 7, 2, 9, 2, 5});
  chain.Leave(4);  // x
  // Candidate 3 now stands right before 5, and both are of kind 2. The result holds ids, not
  // kinds, and tile 2, just ahead of the pair, is the next candidate.
  const Wave wave = chain.TestWave({3});
  ASSERT_EQ(wave.removals.size(), 1u);
  EXPECT_EQ(wave.removals[0], (std::pair{3, 5}));
  EXPECT_THAT(wave.candidates, ElementsAre(2));

  const Wave none = chain.TestWave({1});
  EXPECT_TRUE(none.removals.empty());
  EXPECT_TRUE(chain.TestWave({42}).removals.empty()) << "a candidate that left is skipped";
}

TEST(VeskChain, TilesBeingRemovedTakePartInNoWave) {
  Chain chain = Line({2, 2, 2});
  // Tile 2 still stands in the chain but is already going, so tile 1 may match neither it nor tile
  // 3 behind it.
  chain.StartRemoval(2);
  EXPECT_TRUE(chain.TestWave({1}).removals.empty());
}

}  // namespace
}  // namespace GameVesk

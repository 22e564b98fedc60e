/*
 * Checks the number-matching rules with seeded randoms. CreateLevel sizes the board, DealValues
 * fills it with signed values, FirstAddend splits a value into a sum, and Matches decides whether
 * two tiles go together. The sign tells the two halves of a pair apart, so 7 and -7 belong to each
 * other.
 */
#include "minigames/match_tile/rules/match_tile_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace GameMatchTile {
namespace {

TEST(MatchTileLevel, BoardsAreFiveToSevenAcrossAndAnEvenCountDown) {
  platform::Random random(6);
  for (int round = 0; round < 100; ++round) {
    const LevelData level = CreateLevel(700, 1000, 120, random);
    EXPECT_TRUE(level.row >= 5 && level.row <= 7);
    EXPECT_TRUE(level.col == 6 || level.col == 8 || level.col == 10 || level.col == 12);
    EXPECT_EQ(level.time, level.row * level.col * 5);
    // The divisions round down: 7 across and 12 down give min(120, 100, 83) = 83, and those 84
    // tiles get a time of 420.
    EXPECT_EQ(level.size, std::min({120, 700 / level.row, 1000 / level.col}));
  }
}

TEST(MatchTileValues, EachPairANumberAndItsSumWithinTheCeiling) {
  platform::Random random(2);
  // A stored ceiling out of its bounds (a damaged profile) is read as the nearest bound.
  struct Case {
    int pairs, stored, ceiling;
  };
  for (const Case c : {Case{42, 20, 20}, {15, 99, 99}, {9, 20, 20}, {9, -5, 20}, {9, 1000, 99}}) {
    const auto [pairs, stored, difficulty] = c;
    const std::vector<int> tiles = DealValues(pairs, stored, random);
    ASSERT_EQ(static_cast<int>(tiles.size()), 2 * pairs) << stored;
    std::map<int, int> balance;
    for (const int t : tiles) {
      EXPECT_TRUE(std::abs(t) >= 2 && std::abs(t) <= difficulty) << t;
      balance[std::abs(t)] += t > 0 ? 1 : -1;
    }
    for (const auto& [value, sum] : balance) EXPECT_EQ(sum, 0) << value;
    // The values 2 to 20 are 19, so 9 pairs must all differ, while 42 pairs have to repeat some
    // and skip this check.
    if (pairs <= difficulty - 1) {
      EXPECT_EQ(balance.size(), static_cast<size_t>(pairs)) << "no value twice while they last";
    }
  }
}

TEST(MatchTileRules, SumsSplitTheValueAndOnlyANumberMatchesASum) {
  platform::Random random(1);
  // 1 + 1 is the only split of 2 into positive parts; a smaller value would have none, which fits
  // the lower bound of 2 on dealt values.
  EXPECT_EQ(FirstAddend(2, random), 1);
  for (int i = 0; i < 50; ++i) {
    const int a = FirstAddend(9, random);
    EXPECT_TRUE(a >= 1 && a <= 8);
  }
  EXPECT_TRUE(Matches(7, SlotType::Value, 7, SlotType::Expressions));
  EXPECT_FALSE(Matches(7, SlotType::Value, 7, SlotType::Value));
  EXPECT_FALSE(Matches(7, SlotType::Expressions, 8, SlotType::Value));
  EXPECT_EQ(RaisedDifficulty(20), 40);
  EXPECT_EQ(RaisedDifficulty(80), 99);
  EXPECT_EQ(RaisedDifficulty(99), 99);
}

}  // namespace
}  // namespace GameMatchTile

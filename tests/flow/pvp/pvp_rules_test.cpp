/*
 * Checks the rules of a race without any screen: the rival's pace and misses, the choice of its
 * table row, and the race's state from Begin to its single result. The last test runs the shipped
 * rival table through the same rank lookup.
 */
#include "flow/pvp/pvp_rules.h"

#include <gtest/gtest.h>

#include "flow/road_test.h"
#include "platform/random.h"

namespace {

cfbt_PVPFighterAI Fighter() {
  cfbt_PVPFighterAI ai;
  ai.rankLv = 1;
  // Each phase gets its own range and miss chance, so a result shows which phase was used.
  ai.st_min = 1, ai.st_max = 5, ai.sfail = 101;
  ai.mt_min = 2, ai.mt_max = 3, ai.mfail = 0;
  ai.et_min = 4, ai.et_max = 4, ai.efail = 0;
  return ai;
}

}  // namespace

TEST(PvpFighter, ItsPhaseSetsThePaceAndTheChanceOfAMiss) {
  platform::Random random(11);
  const cfbt_PVPFighterAI ai = Fighter();
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Pvp::FighterGrowRate(ai, 0.2, 60, random), 0) << "a chance above 100 always misses";
    // A step that hits is worth one pair: 2 of the 60 cells.
    EXPECT_DOUBLE_EQ(Pvp::FighterGrowRate(ai, 0.5, 60, random), 2.0 / 60);
    // The phases meet at 0.5 and 0.8: 0.49 still uses the first range, 0.79 the middle one, and
    // 0.8 already the last.
    const double start = Pvp::FighterGrowInterval(ai, 0.49, random);
    EXPECT_GE(start, 1);
    EXPECT_LE(start, 5);
    const double middle = Pvp::FighterGrowInterval(ai, 0.79, random);
    EXPECT_GE(middle, 2);
    EXPECT_LE(middle, 3);
    EXPECT_DOUBLE_EQ(Pvp::FighterGrowInterval(ai, 0.8, random), 4);
  }
  // 30 seconds at one step per 5 seconds, each worth 1/60, give 0.1. The first phase's certain
  // miss does not apply here.
  EXPECT_DOUBLE_EQ(Pvp::CatchUpAfterAbsence(ai, 30, 60), 0.1);
}

TEST(PvpFighter, TheRankIsKeptWithinTheTable) {
  struct Case {
    int stored, rows, expected;
  };
  for (const Case& c : {Case{0, 3, 1}, Case{-4, 3, 1}, Case{2, 3, 2}, Case{7, 3, 3}})
    EXPECT_EQ(Pvp::ClampRank(c.stored, c.rows), c.expected) << c.stored;
  const std::vector<cfbt_PVPFighterAI> rows = {Fighter()};
  EXPECT_NE(Pvp::FindFighter(rows, 1), nullptr);
  EXPECT_EQ(Pvp::FindFighter(rows, 2), nullptr);
}

TEST(PvpRace, ThePlayersBarFillsWithTheThirtiethPairOfSixtyCells) {
  Pvp::Race race;
  race.usable = 60;
  race.Begin();
  // 29 pairs clear 58 of 60 cells, so the bar is just short of full.
  for (int pair = 1; pair < 30; ++pair) race.EliminateLink();
  EXPECT_LT(race.PlayerProgress(), 1);
  EXPECT_DOUBLE_EQ(race.EliminateLink(), 1);
  EXPECT_TRUE(race.Win());
  EXPECT_FALSE(race.Lose()) << "a loss after the win changes nothing";
  EXPECT_EQ(race.result, Pvp::Race::Result::Won);
}

TEST(PvpRace, ItEndsOnceWhicheverWayItIsLost) {
  Pvp::Race race;
  race.usable = 10;
  race.Begin();
  race.EliminateLink();
  EXPECT_FALSE(race.FighterStep(0.6));
  // 0.6 + 0.4 fills the rival's bar. The step only reports this; the race is lost by the call to
  // Lose that follows.
  EXPECT_TRUE(race.FighterStep(0.4));
  EXPECT_TRUE(race.Lose());
  EXPECT_EQ(race.TilesLeft(), 8);
  EXPECT_FALSE(race.Win()) << "the board's win after a loss opens nothing";
  EXPECT_FALSE(race.Lose());
  EXPECT_FALSE(race.FighterStep(1)) << "the opponent stops with the race";
  EXPECT_EQ(race.result, Pvp::Race::Result::Lost);
}

using PvpTable = RoadTest;

TEST_F(PvpTable, EveryRaceFindsItsOpponent) {
  const std::vector<cfbt_PVPFighterAI>& rows = DataCfg::cfbt_PVPFighterAIs;
  // Goes one rank beyond the table at both ends, which ClampRank has to bring back inside.
  for (int rank = 0; rank <= static_cast<int>(rows.size()) + 1; ++rank)
    EXPECT_NE(Pvp::FindFighter(rows, Pvp::ClampRank(rank, static_cast<int>(rows.size()))), nullptr)
        << rank;
}

/*
 * Checks the rules of a weekly board of rivals: how their scores grow, how stored scores are
 * fitted to the configured rivals, how weeks are counted and where the player lands after sorting.
 * The configuration is a set of parallel lists: names and stars share one index per rival, while
 * condition, probability, min and max share one index per band. Grow changes the scores in place
 * and draws from the generator passed in, so a fixed seed repeats the same run.
 */
#include "economy/leaderboards/ranking_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Ranking;
using platform::DateTime;

namespace {

// Only the middle band can grow, and its min equals its max, so the step is exactly 3 whatever the
// seed draws.
Configuration Bands() {
  return {.names = {"a", "b", "c"},
          .stars = {5, 120, 900},
          .condition = {0, 100, 500},
          .probability = {0, 1, 0},
          .min = {1, 3, 1},
          .max = {1, 3, 1}};
}

}  // namespace

TEST(RankingRules, ARivalTriesOnlyTheHighestBandItHasReached) {
  Configuration cfg = Bands();
  // 120 has reached 100 and becomes 123. 900 has reached 500, whose probability is 0, and does not
  // fall back to the band at 100.
  std::vector<int> scores{5, 120, 900, 40};
  platform::Random random(1);
  Grow(scores, cfg, random);
  EXPECT_THAT(scores, testing::ElementsAre(5, 123, 900, 40)) << "only the band at 100 ever grows";
  cfg.condition = {10, 200, 1000};
  cfg.probability = {1, 1, 1};
  scores = {5, 9};
  Grow(scores, cfg, random);
  EXPECT_THAT(scores, testing::ElementsAre(5, 9)) << "below every band nothing grows";
}

TEST(RankingRules, GrowthStaysWithinTheBandBothEndsIncluded) {
  Configuration cfg{.condition = {0}, .probability = {1}, .min = {2}, .max = {4}};
  platform::Random random(7);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 400; ++i) {
    std::vector<int> scores{0};
    Grow(scores, cfg, random);
    ASSERT_GE(scores[0], 2);
    ASSERT_LE(scores[0], 4);
    ++seen[scores[0]];
  }
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[4], 0);
}

TEST(RankingRules, StoredScoresAreFittedToTheRivals) {
  const Configuration cfg = Bands();
  EXPECT_THAT(FitScores({}, cfg), testing::ElementsAre(5, 120, 900)) << "a new board";
  EXPECT_THAT(FitScores({7}, cfg), testing::ElementsAre(7, 120, 900)) << "rivals added";
  EXPECT_THAT(FitScores({7, 8, 9, 10, 11}, cfg), testing::ElementsAre(7, 8, 9))
      << "scores beyond the names are dropped";
}

TEST(RankingRules, TheWeekCatchesUpByWeekday) {
  const DateTime thursday(2027, 1, 7), saturday(2027, 1, 9), sunday(2027, 1, 10);
  EXPECT_EQ(WeekSteps(thursday, saturday), 3) << "Thursday, Friday and Saturday";
  EXPECT_EQ(WeekSteps(saturday, saturday), 1);
  // Saturday to the following Friday is six days on, yet the count is 0 because weekdays are
  // compared, not dates.
  EXPECT_EQ(WeekSteps(saturday.AddDays(-7), saturday.AddDays(-1)), 0)
      << "a stored day later in the week grows nothing";
  EXPECT_EQ(WeekStart(sunday), sunday) << "a Sunday begins its own week";
  EXPECT_EQ(WeekStart(sunday.AddDays(1).AddHours(9)), sunday) << "Monday belongs to it";
  EXPECT_EQ(WeekStart(saturday), DateTime(2027, 1, 3));
}

TEST(RankingRules, ThePlayerRanksBeforeAnEqualRival) {
  const Configuration cfg = Bands();
  std::vector<RankingData> rows;
  const int own = Sort(cfg, {5, 120, 900}, {-1, "me", 120}, rows);
  // The returned place counts from zero, like the ranking field of the rows.
  EXPECT_EQ(own, 1);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, "c");
  EXPECT_EQ(rows[1].name, "me");
  EXPECT_EQ(rows[2].name, "b");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i].ranking, i);
}

TEST(RankingRules, PlacesBeyondTheHundredShowAsOne) {
  EXPECT_EQ(RankText(0), "1.");
  EXPECT_EQ(RankText(98), "99.");
  EXPECT_EQ(RankText(99), "100+");
  EXPECT_EQ(RankText(149), "100+");
}

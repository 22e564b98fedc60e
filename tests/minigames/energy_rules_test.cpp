/*
 * Checks the refill arithmetic against a fixed kNow, so no result depends on the real clock:
 * Credit turns the time gone into energy and a new period start, from which SecondsLeft works out
 * the wait.
 */
#include "minigames/park/rules/energy_rules.h"

#include <gtest/gtest.h>

namespace Energy {
namespace {

using platform::DateTime;

const DateTime kNow(2027, 1, 4, 10, 0, 0);

TEST(EnergyCredit, WholePeriodsCountAndThePartGoneKeepsCounting) {
  // 65 minutes hold two periods of 30, so 2 becomes 4 and the odd 5 minutes move into the new
  // start.
  const CatchUp away = Credit(2, 5, kNow.AddMinutes(-65), kNow, 1800);
  EXPECT_EQ(away.energy, 4);
  ASSERT_TRUE(away.periodStart);
  EXPECT_EQ(*away.periodStart, kNow.AddMinutes(-5));
  EXPECT_EQ(SecondsLeft(*away.periodStart, kNow, 1800), 25 * 60);
}

TEST(EnergyCredit, FillingUpEndsThePeriodAndTheFutureCreditsNothing) {
  const CatchUp full = Credit(4, 5, kNow.AddMinutes(-90), kNow, 1800);
  EXPECT_EQ(full.energy, 5);
  EXPECT_FALSE(full.periodStart);

  // A start 10 minutes ahead is kept as it is, so the wait is 10 + 30 minutes.
  const CatchUp ahead = Credit(1, 5, kNow.AddMinutes(10), kNow, 1800);
  EXPECT_EQ(ahead.energy, 1);
  EXPECT_EQ(*ahead.periodStart, kNow.AddMinutes(10));
  EXPECT_EQ(SecondsLeft(*ahead.periodStart, kNow, 1800), 40 * 60);

  EXPECT_EQ(Credit(1, 5, kNow.AddDays(-3), kNow, 0).energy, 1) << "no period: nothing";
}

}  // namespace
}  // namespace Energy

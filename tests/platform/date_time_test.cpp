/*
 * Checks how dates are parsed, written and taken from a clock that tests can set. Parsing accepts
 * several layouts but returns nothing for a text that is not wholly a real date, while writing
 * keeps to forms that parse back to the same moment.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;

}  // namespace

TEST(Dates, AreReadInEveryFormThatTheGameMeets) {
  const DateTime morning(2020, 11, 2, 8, 30, 0);
  // With slashes, a leading year means year first, otherwise the month leads. A fraction of a
  // second is dropped.
  const std::pair<const char*, DateTime> forms[] = {
      {"11/02/2020 08:30:00", morning},
      {"2020-11-02T08:30:00", morning},
      {"2020-11-02T08:30:00.250", morning},
      {"2020/11/2 8:30:00", morning},
      {"2020/11/2 0:00:00", {2020, 11, 2}},
      {"2020-11-02", {2020, 11, 2}},
      {"2024-02-29 23:59:59", {2024, 2, 29, 23, 59, 59}},
  };
  for (const auto& [text, expected] : forms) EXPECT_EQ(DateTime::TryParse(text), expected) << text;
  // Among these, 2023 has no 29 February, and a valid date with text after it is refused too.
  for (const char* text : {"", "yesterday", "2023-02-29", "2020-13-01", "2020-11-02 25:00:00",
                           "11/02/2020 08:30:00 and more", "99999-01-01"})
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(Dates, AreWrittenInOneFormThatReadsBack) {
  const DateTime moment(2027, 1, 4, 10, 0, 5);
  EXPECT_EQ(moment.ToString(), "01/04/2027 10:00:05");
  EXPECT_EQ(DateTime::TryParse(moment.ToString()), moment);
  EXPECT_EQ(DateTime::TryParse(moment.ToIso()), moment);
  EXPECT_EQ(DateTime::TryParse("10:15")->TimeOfDay().TotalMinutes(), 615) << "a bare time is today";
}

TEST(Dates, FollowTheClockThatTheGameSets) {
  platform::Clock::Set({2027, 1, 4, 10, 0, 0});
  // Fourteen days and 1.5 seconds. Second() gives the whole 1, while the difference keeps the
  // half.
  platform::Clock::Advance(86400 * 14 + 1.5);
  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.Date(), DateTime(2027, 1, 18));
  EXPECT_EQ(now.Second(), 1);
  EXPECT_EQ((now - DateTime(2027, 1, 4, 10)).TotalSeconds(), 86400 * 14 + 1.5);
}

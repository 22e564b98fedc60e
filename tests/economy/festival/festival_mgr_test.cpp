/*
 * Checks the festival calendar with fixed dates and no game fixture. GetFestival lists the
 * festivals whose window holds the date and closes the list with 0, while GetFestivalByDate lists
 * those that have begun, latest first, and adds no 0.
 */
#include "economy/festival/festival_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Festival::FestivalMgr;
using Festival::FestivalType;
using platform::DateTime;

TEST(FestivalCalendar, WindowsIncludeBothEndsAndEndWithNone) {
  const FestivalMgr& mgr = FestivalMgr::Instance();
  EXPECT_THAT(mgr.GetFestival(DateTime(2020, 11, 27, 15)), testing::ElementsAre(3, 2, 0));
  // The last day counts in full: 23:00 on 29 December is still inside window 3, and midnight of
  // the 30th is outside.
  EXPECT_THAT(mgr.GetFestival(DateTime(2020, 12, 29, 23)), testing::ElementsAre(3, 0));
  EXPECT_THAT(mgr.GetFestival(DateTime(2020, 12, 30)), testing::ElementsAre(0));
  EXPECT_THAT(mgr.GetFestival(DateTime(2021, 11, 2)), testing::ElementsAre(1, 0));
  EXPECT_THAT(mgr.GetFestival(DateTime(2027, 12, 25)), testing::ElementsAre(0))
      << "the windows carry their years";
}

TEST(FestivalCalendar, BegunFestivalsHaveNoEnd) {
  const FestivalMgr& mgr = FestivalMgr::Instance();
  EXPECT_THAT(mgr.GetFestivalByDate(DateTime(2022, 3, 1)),
              testing::ElementsAre(FestivalType::Christmas, FestivalType::Thanksgiving,
                                   FestivalType::Halloween));
  EXPECT_THAT(mgr.GetFestivalByDate(DateTime(2020, 11, 25)), testing::IsEmpty());
}

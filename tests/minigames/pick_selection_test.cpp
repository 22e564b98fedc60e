/*
 * Checks how taps build up a selection, using plain ints as items, so that the SameKind passed in
 * decides what belongs together.
 */
#include "minigames/common/rules/pick_selection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace minigames {
namespace {

using testing::ElementsAre;

// Items are numbers whose kind is the tens digit.
bool SameKind(int a, int b) { return a / 10 == b / 10; }

TEST(PickSelection, SameKindJoinsAnotherRestartsAndASecondTapOfOneItemIsIgnored) {
  PickSelection<int> selection;
  EXPECT_EQ(selection.Tap(11, 2, SameKind), PickResult::Restarted);
  EXPECT_EQ(selection.Tap(11, 2, SameKind), PickResult::Ignored);
  EXPECT_EQ(selection.Tap(21, 2, SameKind), PickResult::Restarted);
  EXPECT_THAT(selection.Items(), ElementsAre(21));
  // 21 is still selected from the restart, so 22 makes two of the three asked for and 23 completes
  // them.
  EXPECT_EQ(selection.Tap(22, 3, SameKind), PickResult::Joined);
  EXPECT_EQ(selection.Tap(23, 3, SameKind), PickResult::Full);
  EXPECT_THAT(selection.Take(2), ElementsAre(21, 22)) << "the first ones are taken";
  // Take(2) hands out two items but empties the whole selection, 23 included.
  EXPECT_TRUE(selection.Empty());
}

TEST(PickSelection, AnItemThatLeavesIsNoLongerSelected) {
  PickSelection<int> selection;
  selection.Tap(11, 3, SameKind);
  selection.Tap(12, 3, SameKind);
  selection.Remove(11);
  EXPECT_THAT(selection.Items(), ElementsAre(12));
}

}  // namespace
}  // namespace minigames

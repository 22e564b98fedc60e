/*
 * Tests random draws, threshold search, planar helpers and list operations. Where a draw decides
 * the result, a seeded generator is passed in, so that a run can be repeated. The other random
 * tests assert what holds for any draw.
 */
#include "framework/util/m_math.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/util/list_extend.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

TEST(MMath, RangesAndTheirErrors) {
  // The upper bound is excluded, so Random(1) can only be 0. Equal bounds are allowed and return
  // the bound, but reversed ones throw.
  EXPECT_EQ(MMath::Random(5, 5), 5);
  EXPECT_EQ(MMath::Random(0), 0);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(MMath::Random(1), 0);
    const int drawn = MMath::Random(-3, 4);
    EXPECT_TRUE(drawn >= -3 && drawn < 4);
    const double real = MMath::Random();
    EXPECT_TRUE(real >= 0 && real < 1);
  }
  EXPECT_THROW(MMath::Random(3, 2), std::invalid_argument);
  EXPECT_THROW(MMath::Random(-1), std::invalid_argument);
}

TEST(MMath, WeightedDrawsAreProportionalAndSkipZero) {
  platform::Random random(7);
  std::vector<int> counts(4);
  const std::vector<int> weights{1, 0, 3, 0};
  // Weights 1 and 3 share 40000 draws as about 10000 to 30000.
  for (int i = 0; i < 40000; ++i) ++counts[ListExtend::_weight(weights, random)];
  EXPECT_EQ(counts[1] + counts[3], 0);
  EXPECT_NEAR(counts[2] / double(counts[0]), 3, 0.15);

  const int slice[] = {5, 0, 0, 2, 9};
  // The range from 1 up to but not including 4 holds the weights 0, 0, 2. The result 3 is an index
  // into the whole array, not into the slice.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(MMath::RandomWeight(slice, 1, 4, random), 3);
  EXPECT_EQ(MMath::RandomWeight(slice, 3, 3, random), 0) << "an empty slice";
  // With nothing to draw the result is 0, which looks the same as drawing index 0.
  EXPECT_EQ(ListExtend::_weight({}, random), 0);
  EXPECT_EQ(ListExtend::_weight({0, 0}, random), 0);
}

TEST(MMath, Thresholds) {
  const std::vector<int> levels{10, 20, 30};
  // Finds the first level that is not below the value: 15 stops at 20 and 30 at 30. Beyond the
  // last level the last index stays.
  EXPECT_EQ(MMath::ConditionIndex(levels, 15), 1);
  EXPECT_EQ(MMath::ConditionIndex(levels, 30), 2);
  EXPECT_EQ(MMath::ConditionIndex(levels, 31), 2);
  EXPECT_EQ(MMath::ConditionIndex({}, 1), -1);
}

TEST(MMath, Geometry) {
  const Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(MMath::Lerp(square, 0.125f), Vec2(0.5, 0));
  // The outline is closed and each side takes a quarter, so 0.875 is halfway along the side from
  // the last corner back to the first. 1 itself is out of range.
  EXPECT_EQ(MMath::Lerp(square, 0.875f), Vec2(0, 0.5));
  EXPECT_THROW(MMath::Lerp(square, 1), std::out_of_range);
  Vec2 p{1, 0};
  MMath::CircleAnglePosition(p, {0, 0}, 90);
  EXPECT_NEAR(p.x, 0, 1e-6);
  EXPECT_NEAR(p.y, 1, 1e-6);
  EXPECT_FLOAT_EQ(MMath::Remap(5, 0, 10, 100, 200), 150);
}

TEST(ListExtend, RemovalsKeepOrNotTheOrderOfTheRest) {
  // A seed whose first draw of four is index 1.
  uint64_t seed = 0;
  while (platform::Random(seed).Range(0, 4) != 1) ++seed;
  std::vector<char> list{'a', 'b', 'c', 'd'};
  platform::Random first(seed);
  EXPECT_EQ(ListExtend::PopRFast(list, first), 'b');
  // The fast form moves the last element into the gap. PopR, given the same draw, shifts the rest
  // and so keeps their order.
  EXPECT_THAT(list, ElementsAre('a', 'd', 'c'));
  list = {'a', 'b', 'c', 'd'};
  platform::Random again(seed);
  EXPECT_EQ(ListExtend::PopR(list, again), 'b');
  EXPECT_THAT(list, ElementsAre('a', 'c', 'd'));

  EXPECT_EQ(ListExtend::Pop(list, -1), 'd');
  EXPECT_THAT(list, ElementsAre('a', 'c'));
  // Last on an empty list gives a default value, whereas PopR throws.
  EXPECT_EQ(ListExtend::Last(std::vector<Vec2>()), Vec2());
  std::vector<char> empty;
  EXPECT_THROW(ListExtend::PopR(empty), std::out_of_range);

  std::vector<int> numbers{1, 2, 2, 3};
  // Every equal element goes, not just the first.
  ListExtend::_remove(numbers, {2});
  EXPECT_THAT(numbers, ElementsAre(1, 3));
}

TEST(ListExtend, ShuffleKeepsTheElements) {
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  platform::Random random(3);
  ListExtend::SortR(list, random);
  EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
  std::vector<int> one{9};
  ListExtend::SortR(one, random);
  EXPECT_THAT(one, ElementsAre(9));
}

}  // namespace

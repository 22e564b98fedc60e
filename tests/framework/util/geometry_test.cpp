/*
 * Checks pure functions without a game: sampled curves, overlap tests for segments, polygons and
 * rectangles, and the marked-up text for debug output. The text is compared character by
 * character, so a change to spacing or line ends shows here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/util/intersection.h"
#include "framework/util/m_bezier.h"
#include "framework/util/m_debug.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using namespace Util::Intersection;

TEST(MBezier, PolylinesIncludeTheirEnds) {
  // Four pieces sample t at every quarter. At 0.25 y is 2 * 0.75 * 0.25 * 2 = 0.75.
  EXPECT_THAT(MBezier::Creator(Vec3{0, 0, 0}, Vec3{1, 2, 0}, Vec3{2, 0, 0}, 4),
              ElementsAre(Vec3{0, 0, 0}, Vec3{0.5, 0.75, 0}, Vec3{1, 1, 0}, Vec3{1.5, 0.75, 0},
                          Vec3{2, 0, 0}));
  const auto cubic =
      MBezier::Creator(Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 1, 0}, Vec3{1, 0, 0}, 2);
  EXPECT_EQ(cubic.size(), 3u);
  EXPECT_EQ(cubic.back(), (Vec3{1, 0, 0}));
  // A negative number of pieces yields no points.
  EXPECT_TRUE(MBezier::Creator(Vec3{}, Vec3{}, Vec3{}, Vec3{}, -1).empty());
  // The middle argument is an offset from the start, the last an absolute point: the control point
  // is (1, 3), so the middle is (0.25 + 0.5 + 0.75, 0.25 + 1.5 + 0.25) = (1.5, 2).
  EXPECT_EQ(MBezier::CreatorBy(Vec2(1, 1), Vec2(0, 2), Vec2(3, 1), 2)[1], Vec2(1.5, 2));
}

TEST(Intersection, SegmentsPolygonsAndRectangles) {
  EXPECT_TRUE(lineLine({0, 0}, {2, 2}, {0, 2}, {2, 0}));
  EXPECT_TRUE(lineLine({0, 0}, {1, 0}, {1, 0}, {2, 1})) << "touching ends meet";
  EXPECT_FALSE(lineLine({0, 0}, {1, 0}, {0, 1}, {1, 1}));
  const Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_TRUE(pointInPolygon({0.5, 0.5}, square));
  EXPECT_FALSE(pointInPolygon({1.5, 0.5}, square));
  EXPECT_FALSE(pointInPolygon({0, 0}, {}));
  const Vec2 big[] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
  // In this case and the next no edges cross, so containment has to be tested both ways.
  EXPECT_TRUE(RectPolygon({{0, 0}, {1, 1}}, big)) << "a rectangle inside the polygon";
  EXPECT_TRUE(RectPolygon({{-1, -1}, {2, 2}}, square)) << "a polygon inside the rectangle";
  EXPECT_FALSE(RectPolygon({{5, 5}, {6, 6}}, square));
}

struct Sample {
  int count = 5;
  std::string name = "hi";
  RECORD(Sample, count, name)
};

TEST(MDebug, Markup) {
  EXPECT_EQ(MDebug::Message("hi", MDebug::Color::red, true, true),
            "<i><b><color=red>hi</color></b></i>");
  EXPECT_EQ(MDebug::Title("X", 8), "<color=green>                X</color>");
  EXPECT_EQ(MDebug::Title("End"), "<color=green>================End================</color>");
  EXPECT_EQ(MDebug::ValueToString(5), "5");
  EXPECT_EQ(MDebug::ValueToString(true), "True");
  EXPECT_EQ(MDebug::ValueToString(std::optional<int>()), "null");
  EXPECT_EQ(
      MDebug::LineText(std::vector{1, 2, 3}, "T"),
      "<color=green>================T================</color>\n1,2,3,\n" + MDebug::Title("End"));
  // List entries spell a bool in lower case, while ValueToString writes True.
  EXPECT_EQ(MDebug::ListText(std::vector{true}, "T"),
            MDebug::Title("T") + "\n\n0==>true\n" + MDebug::Title("End"));
  // Without a title the heading comes from the element type, and an empty list gets no closing
  // line.
  EXPECT_EQ(MDebug::ListText(std::vector<int>()),
            MDebug::Title("int List", 0, MDebug::Color::yellow) + "\n\n");
  // Fields appear in the order RECORD names them.
  EXPECT_EQ(
      MDebug::ObjectMessage(Sample()),
      "    <b><color=green>count : </color></b>5\n    <b><color=green>name : </color></b>hi\n");
}

}  // namespace

/*
 * Lifts the three points onto the plane z = 0 and samples their quadratic curve in 200 steps.
 */
#include "framework/util/m_bezier_test_component.h"

#include "engine/scene/register.h"
#include "framework/util/m_bezier.h"

std::vector<Vec3> MBezierTest::Points() const {
  const auto lift = [](Vec2 p) { return Vec3{p.x, p.y, 0}; };
  return MBezier::Creator(lift(pos1), lift(pos2), lift(pos3), 200);
}

REGISTER_COMPONENT(MBezierTest, Component, sideColor, pos1, pos2, pos3);

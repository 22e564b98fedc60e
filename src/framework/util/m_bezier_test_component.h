#pragma once

#include "framework/prelude.h"
#include "framework/util/vec3.h"

/// Shows a quadratic curve while a layout is being made; the running game never draws it.
class MBezierTest final : public Component {
 public:
  /// What the drawing shows: the curve's 201 points, each joined to the origin.
  std::vector<Vec3> Points() const;

  Color sideColor = Color::White();
  Vec2 pos1, pos2, pos3;
};

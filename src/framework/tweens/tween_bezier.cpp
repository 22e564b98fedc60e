/*
 * Moves a node along a quadratic or cubic curve by tweening the curve parameter t from 0 to 1 and
 * placing the node at the point for each t. The public overloads only choose local or world space,
 * then pass through Quadratic, Cubic or Points to Along, which builds the tween. The points are
 * copied into the curve, so the caller's values may go away once the call returns.
 */
#include "framework/tweens/tween_bezier.h"

namespace TweenBezierExtensions {
namespace {

/// A tween of t from 0 to 1 that puts the node at the curve's point for t.
template <class Curve>
Tween Along(AnyNode self, double delay, bool world, Curve curve) {
  return Tween::Value(0, 1, delay,
                      OwnedBy(*self,
                              [node = &*self, world, curve](double t) {
                                const Vec2 at = curve(static_cast<float>(t));
                                world ? node->SetWorldPosition(at) : node->SetLocalPosition(at);
                              }))
      .SetTarget(*self);
}

Tween Quadratic(AnyNode self, double delay, bool world, Vec2 p1, Vec2 p2, Vec2 p3) {
  return Along(self, delay, world, [=](float t) { return GetPoint(t, p1, p2, p3); });
}

Tween Cubic(AnyNode self, double delay, bool world, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  return Along(self, delay, world, [=](float t) { return GetPoint(t, p1, p2, p3, p4); });
}

Tween Points(AnyNode self, double delay, bool world, const std::vector<Vec2>& p) {
  // With fewer than three points at() throws std::out_of_range before a tween is made; the
  // unchecked p[0] to p[3] are read only when the size is known to be 4.
  return p.size() == 4 ? Cubic(self, delay, world, p[0], p[1], p[2], p[3])
                       : Quadratic(self, delay, world, p.at(0), p.at(1), p.at(2));
}

}  // namespace

Tween DOLocalBezier(AnyNode self, double delay, Vec2 p1, Vec2 p2, Vec2 p3) {
  return Quadratic(self, delay, false, p1, p2, p3);
}
Tween DOLocalBezier(AnyNode self, double delay, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  return Cubic(self, delay, false, p1, p2, p3, p4);
}
Tween DOLocalBezier(AnyNode self, double delay, const std::vector<Vec2>& ay_pos) {
  return Points(self, delay, false, ay_pos);
}
Tween DOBezier(AnyNode self, double delay, Vec2 p1, Vec2 p2, Vec2 p3) {
  return Quadratic(self, delay, true, p1, p2, p3);
}
Tween DOBezier(AnyNode self, double delay, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  return Cubic(self, delay, true, p1, p2, p3, p4);
}
Tween DOBezier(AnyNode self, double delay, const std::vector<Vec2>& ay_pos) {
  return Points(self, delay, true, ay_pos);
}

}  // namespace TweenBezierExtensions

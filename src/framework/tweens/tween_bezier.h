#pragma once

#include "framework/prelude.h"
#include "framework/util/m_bezier.h"

/// Moves along quadratic and cubic curves. `delay` is the duration, with the default ease.
namespace TweenBezierExtensions {

using MBezier::Creator;
using MBezier::CreatorBy;
using MBezier::GetPoint;

Tween DOLocalBezier(AnyNode self, double delay, Vec2 p1, Vec2 p2, Vec2 p3);
Tween DOLocalBezier(AnyNode self, double delay, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// Cubic for exactly four points, else quadratic on the first three.
Tween DOLocalBezier(AnyNode self, double delay, const std::vector<Vec2>& ay_pos);
Tween DOBezier(AnyNode self, double delay, Vec2 p1, Vec2 p2, Vec2 p3);
Tween DOBezier(AnyNode self, double delay, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
Tween DOBezier(AnyNode self, double delay, const std::vector<Vec2>& ay_pos);

}  // namespace TweenBezierExtensions

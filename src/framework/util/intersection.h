#pragma once

#include <span>

#include "engine/core/geometry.h"

/// Tests between segments, polygons (closed rings), points and rectangles.
namespace Util::Intersection {

/// Segments that only touch at an end count as meeting; parallel ones never meet.
bool lineLine(engine::Vec2 a1, engine::Vec2 a2, engine::Vec2 b1, engine::Vec2 b2);
bool linePolygon(engine::Vec2 a1, engine::Vec2 a2, std::span<const engine::Vec2> b);
/// By the even-odd rule.
bool pointInPolygon(engine::Vec2 point, std::span<const engine::Vec2> polygon);
/// `a` is x, y, width and height.
bool RectPolygon(const engine::Rect& a, std::span<const engine::Vec2> b);

}  // namespace Util::Intersection

/*
 * Builds its overlap tests from one segment test and one ray-crossing test. linePolygon runs
 * lineLine against the edges of the ring until one meets, and RectPolygon adds pointInPolygon to
 * cover shapes that lie wholly inside one another. Nothing is kept between calls, and an empty
 * polygon meets nothing.
 */
#include "framework/util/intersection.h"

#include <algorithm>
#include <array>

namespace Util::Intersection {

using engine::Vec2;

bool lineLine(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
  if (d == 0) return false;
  // u is the place along b and v the place along a: (0,0)-(4,0) against (2,-1)-(2,1) gives d = 8
  // and 0.5 for both.
  const float u = ((a2.x - a1.x) * (a1.y - b1.y) - (a2.y - a1.y) * (a1.x - b1.x)) / d;
  if (!(u >= 0 && u <= 1)) return false;
  const float v = ((a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y)) / d;
  return v >= 0 && v <= 1;
}

bool linePolygon(Vec2 a1, Vec2 a2, std::span<const Vec2> b) {
  for (size_t i = 0; i < b.size(); ++i)
    if (lineLine(a1, a2, b[i], b[(i + 1) % b.size()])) return true;
  return false;
}

bool pointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 pi = polygon[i], pj = polygon[j];
    // One end must be above the point and the other not, so a level edge never reaches the
    // division by pj.y - pi.y.
    if ((pi.y > point.y) != (pj.y > point.y) &&
        point.x < pi.x + (point.y - pi.y) * (pj.x - pi.x) / (pj.y - pi.y))
      inside = !inside;
  }
  return inside;
}

bool RectPolygon(const engine::Rect& a, std::span<const Vec2> b) {
  const float x = a.min.x, y = a.min.y, w = a.width(), h = a.height();
  const std::array<Vec2, 4> corners{Vec2(x, y), Vec2(x, y + h), Vec2(x + w, y + h), Vec2(x + w, y)};
  for (size_t i = 0; i < corners.size(); ++i)
    if (linePolygon(corners[i], corners[(i + 1) % 4], b)) return true;
  if (std::any_of(b.begin(), b.end(), [&](Vec2 p) { return pointInPolygon(p, corners); }))
    return true;
  return std::any_of(corners.begin(), corners.end(), [&](Vec2 c) { return pointInPolygon(c, b); });
}

}  // namespace Util::Intersection

/*
 * Reads vectors and colours from JSON and works out the inverse and the bounding box of a
 * transform. A named shade is looked up in the packaged palette and parsed again as a colour;
 * malformed text ends in a JsonError.
 */
#include "engine/core/geometry.h"

#include "engine/scene/template_source.h"
#include "platform/json.h"

namespace engine {

Vec2 Vec2::FromJson(const platform::Json& json) {
  if (json.IsNumber()) return {json.AsFloat(), json.AsFloat()};
  return {json.At(0).AsFloat(), json.At(1).AsFloat()};
}

Affine Affine::Inverse() const {
  if (!IsInvertible()) return {{}, {}, {}};
  const float determinant = xAxis.Cross(yAxis);
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  // The inverse's own origin is still zero here. Undoing p = axes * v + origin gives v = inverse *
  // p - inverse * origin.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

// Absolute values let a turned or mirrored axis widen the box: a 4 by 2 rectangle turned by 90
// degrees gives 2 by 4.
Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.width();
  const Vec2 up = yAxis * rect.height();
  return Rect::Around(*this * rect.center(),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Color Color::FromJson(const platform::Json& json) {
  const std::string& text = json.AsString();
  // "@green.lip" reads "lip" under "green"; through the recursion a shade may name another shade.
  if (const size_t dot = text.find('.'); text.starts_with('@') && dot != std::string::npos)
    return FromJson(PackagedJson("palette")[text.substr(1, dot - 1)][text.substr(dot + 1)]);
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw platform::JsonError("expected a colour like #rrggbb, found " + text);
  const float alpha = text.size() == 9 ? std::stoi(text.substr(7), nullptr, 16) / 255.0f : 1;
  return Hex(std::stoi(text.substr(1, 6), nullptr, 16), alpha);
}

}  // namespace engine

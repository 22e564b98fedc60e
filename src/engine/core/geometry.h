/*
 * Small value types for 2D work: points, grid cells, rectangles, transforms and colours. Angles
 * are in degrees and, with y up, turn counter-clockwise. A transform is built from a position, an
 * angle and a scale, chained with its parent's by multiplication and undone by Inverse. The
 * arithmetic neither clamps colour channels nor puts swapped corners in order.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {
class Json;
}

namespace engine {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  /// Takes any numbers, so that grid arithmetic needs no casts.
  template <class X, class Y>
  constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}
  /// [x, y], or one number for both.
  static Vec2 FromJson(const platform::Json& json);
  static Vec2 FromAngle(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
  }

  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;

  float Dot(Vec2 other) const { return x * other.x + y * other.y; }
  // The signed area that the two span: positive when `other` lies counter-clockwise from this one,
  // zero when they are parallel.
  float Cross(Vec2 other) const { return x * other.y - y * other.x; }
  float Length() const { return std::sqrt(Dot(*this)); }
  // A zero vector stays zero, as it has no direction to keep.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2(); }
};

struct Vec2i {
  int x = 0;
  int y = 0;

  Vec2i operator+(Vec2i other) const { return {x + other.x, y + other.y}; }
  Vec2i operator-(Vec2i other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Vec2i&) const = default;
};

// `t` is not held to 0..1, so values outside it extrapolate. T needs +, - and a float factor, as
// Vec2 and Color have.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2; }
  /// The point at a fraction of the width and height.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  // Edges count as inside, so a point where two rectangles touch lies in both.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // Grows on both sides: (1, 1) turns a 4 by 2 rectangle into 6 by 4.
  Rect Grown(Vec2 by) const { return {min - by, max + by}; }
  // Rectangles that lie apart give max below min, which IsEmpty reports: spans 0..2 and 5..8
  // become 5..2, with a width of -3.
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : Vec2::FromAngle(degrees);
    // The second axis is the first turned a quarter further: 90 degrees with scale (2, 3) gives
    // axes (0, 2) and (-3, 0), up to rounding.
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }
  // Leaves the origin out, for offsets and axes, which must not shift with the position.
  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  // `inner` applies first, so parent * child takes a child's points to the parent's space.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  // The determinant is the factor by which areas grow. A scale of 0.001 both ways gives 1e-6 and
  // still passes; a zero scale on either axis fails.
  bool IsInvertible() const { return std::abs(xAxis.Cross(yAxis)) > 1e-12f; }
  /// A collapsed transform gives one that sends everything to the origin.
  Affine Inverse() const;
  Rect Bounds(const Rect& rect) const;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Hex(0xff8000) gives red 1, green 128/255 and blue 0; bits above the lowest 24 are ignored.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255,
            alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  /// "#rrggbb", "#rrggbbaa", or a shade of the packaged palette such as "@green.lip".
  static Color FromJson(const platform::Json& json);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Channels may go below zero here, which Lerp needs when it fades towards a darker colour.
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine

#pragma once

#include <cmath>
#include <optional>

#include "engine/core/geometry.h"

namespace engine::three_d {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  float Length() const { return std::sqrt(Dot(*this)); }
  bool operator==(const Vec3&) const = default;
};

/// A rotation, as a 3 x 3 matrix in rows.
struct Mat3 {
  float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  static Mat3 AboutX(float degrees);
  static Mat3 AboutY(float degrees);
  static Mat3 AboutZ(float degrees);
  /// Z first, then X, then Y, each about the fixed axes.
  static Mat3 Euler(float x, float y, float z) { return AboutY(y) * AboutX(x) * AboutZ(z); }

  Mat3 operator*(const Mat3& o) const;
  Vec3 operator*(Vec3 v) const;
  Mat3 Transposed() const;
};

/// Linear from `a` to `b` that keeps a rotation a rotation: each step is renormalised.
Mat3 Blend(const Mat3& a, const Mat3& b, float t);

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< of length 1
};

/// A pinhole camera at the origin looking along +z, y up. A point at depth `distance` keeps its
/// size on the screen; nearer ones grow.
struct Camera {
  float distance = 1500;
  /// Nothing nearer than this is drawn.
  float nearPlane = 10;

  /// The screen point of `p`, and its depth; none behind the near plane.
  std::optional<Vec2> Project(Vec3 p) const;
  /// The ray through a screen point.
  Ray Through(Vec2 screen) const;
};

/// How far along `ray` it first meets the cube of edge `size` at `center`, turned by
/// `rotation`; none when it misses or the cube is behind.
std::optional<float> RayCube(const Ray& ray, Vec3 center, float size, const Mat3& rotation);

}  // namespace engine::three_d

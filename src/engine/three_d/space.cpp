/*
 * Supplies the rotations, projection and ray test for drawing and picking cubes. Matrices multiply
 * column vectors, so in a * b the right one acts first. Project and Through are inverses: one
 * scales a point on to the plane at `distance`, the other sends a ray back through that plane, and
 * RayCube measures along such a ray.
 */
#include "engine/three_d/space.h"

#include <algorithm>
#include <numbers>

namespace engine::three_d {
namespace {

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

Mat3 Mat3::AboutX(float degrees) {
  const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  return {{1, 0, 0, 0, c, -s, 0, s, c}};
}

Mat3 Mat3::AboutY(float degrees) {
  const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  return {{c, 0, s, 0, 1, 0, -s, 0, c}};
}

// A positive angle takes +x towards +y; AboutX takes +y towards +z, and AboutY takes +z towards
// +x.
Mat3 Mat3::AboutZ(float degrees) {
  const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
  return {{c, -s, 0, s, c, 0, 0, 0, 1}};
}

Mat3 Mat3::operator*(const Mat3& o) const {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i * 3 + j] = m[i * 3] * o.m[j] + m[i * 3 + 1] * o.m[3 + j] + m[i * 3 + 2] * o.m[6 + j];
  return r;
}

Vec3 Mat3::operator*(Vec3 v) const {
  return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
          m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

// For a rotation this is also the inverse, which RayCube relies on.
Mat3 Mat3::Transposed() const { return {{m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}}; }

// Halfway from 0 to 90 degrees about z, the first row is (0.5, -0.5, 0), of length 0.71; rescaled
// to (0.71, -0.71, 0) it is a turn of 45 degrees.
Mat3 Blend(const Mat3& a, const Mat3& b, float t) {
  Mat3 r;
  for (int i = 0; i < 9; ++i) r.m[i] = a.m[i] + (b.m[i] - a.m[i]) * t;
  // Gram-Schmidt on the rows keeps it a rotation.
  Vec3 x{r.m[0], r.m[1], r.m[2]}, y{r.m[3], r.m[4], r.m[5]};
  // The floor keeps the division finite when the blended row is close to zero.
  x = x * (1 / std::max(x.Length(), 1e-6f));
  y = y - x * x.Dot(y);
  y = y * (1 / std::max(y.Length(), 1e-6f));
  // The cross product gives the third row, so the blended one is not needed and the result cannot
  // be a mirror image.
  const Vec3 z{x.y * y.z - x.z * y.y, x.z * y.x - x.x * y.z, x.x * y.y - x.y * y.x};
  return {{x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z}};
}

std::optional<Vec2> Camera::Project(Vec3 p) const {
  // Must come before the division: a positive near plane keeps p.z away from zero.
  if (p.z < nearPlane) return std::nullopt;
  const float k = distance / p.z;
  return Vec2(p.x * k, p.y * k);
}

Ray Camera::Through(Vec2 screen) const {
  const Vec3 d{screen.x, screen.y, distance};
  return {{0, 0, 0}, d * (1 / d.Length())};
}

std::optional<float> RayCube(const Ray& ray, Vec3 center, float size, const Mat3& rotation) {
  // In the cube's own frame the slab test is axis-aligned.
  const Mat3 back = rotation.Transposed();
  const Vec3 o = back * (ray.origin - center);
  const Vec3 d = back * ray.direction;
  const float h = size / 2;
  float near = -1e30f, far = 1e30f;
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them, so it either stays between them or
    // misses.
    if (std::abs(ds[axis]) < 1e-9f) {
      if (os[axis] < -h || os[axis] > h) return std::nullopt;
      continue;
    }
    float t1 = (-h - os[axis]) / ds[axis], t2 = (h - os[axis]) / ds[axis];
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the cube from the last entry to the first exit. For size 100 at depth 1500
    // seen head-on, that is 1450 to 1550.
    near = std::max(near, t1);
    far = std::min(far, t2);
    if (near > far) return std::nullopt;
  }
  if (far < 0) return std::nullopt;
  // An origin inside the cube has a negative entry and counts as a hit at 0.
  return std::max(near, 0.0f);
}

}  // namespace engine::three_d

#pragma once

namespace engine {
struct Vec2;
}

/// A point in 3D, for curves and the cube scene; the 2D user interface uses engine::Vec2.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float f) const { return {x * f, y * f, z * f}; }
  bool operator==(const Vec3&) const = default;
};

struct Vec3i {
  int x = 0;
  int y = 0;
  int z = 0;
  bool operator==(const Vec3i&) const = default;
};

/*
 * Turns a list of cubes into shaded quads and finds the cube under a point. Draw first gathers the
 * faces that can be seen, then sorts them by depth and only then fills the mesh, because the order
 * of the quads decides what covers what. Drawing and picking both place cubes through
 * ViewPosition, so they agree as long as cubes, rotation and camera stay the same in between.
 */
#include "engine/three_d/cube_field.h"

#include <algorithm>

#include "engine/draw/mesh.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

using three_d::Ray;
using three_d::Vec3;

constexpr Vec3 kNormals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
// Two edges of each face, so that corner k is centre + (u, v) x (-1 or +1).
constexpr Vec3 kU[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}};
constexpr Vec3 kV[6] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}};
constexpr float kCornerU[4] = {-1, 1, 1, -1};
constexpr float kCornerV[4] = {-1, -1, 1, 1};

struct Face {
  float depth;
  int cube;
  Vec2 corners[4];
  float light;
};

}  // namespace

// The push along z makes the parent's centre project at scale 1. With distance 1500, a cube turned
// to z = -300 lands at depth 1200 and appears 1500 / 1200 = 1.25 times as large.
Vec3 CubeField::ViewPosition(const Cube& cube) const {
  return rotation * cube.position + Vec3{0, 0, camera.distance};
}

void CubeField::Draw(Mesh& mesh, const Rect&) {
  std::vector<Face> faces;
  // At most three faces of a cube can look towards the eye.
  faces.reserve(cubes.size() * 3);
  for (int i = 0; i < static_cast<int>(cubes.size()); ++i) {
    const Cube& cube = cubes[i];
    if (!cube.visible || cube.scale <= 0) continue;
    const Vec3 center = ViewPosition(cube);
    const float h = cube.size * cube.scale / 2;
    for (int f = 0; f < 6; ++f) {
      if (cube.hiddenFaces & (1u << f)) continue;
      const Vec3 n = rotation * kNormals[f];
      const Vec3 c = center + n * h;
      // c leads from the eye to the face, so perspective counts; the sign of n.z alone would be
      // wrong for cubes far off the axis.
      if (n.Dot(c) >= 0) continue;  // looks away from the eye
      // With lambertCut 0.3, n.z = -1 gives full light and n.z = -0.5 gives 0.3 + 0.7 * 0.5 =
      // 0.65. Faces seen off the axis can have n.z above 0, hence the clamp.
      Face face{c.z, i, {}, lambertCut + (1 - lambertCut) * std::max(0.0f, -n.z)};
      const Vec3 u = rotation * kU[f], v = rotation * kV[f];
      bool inFront = true;
      for (int k = 0; k < 4; ++k) {
        const std::optional<Vec2> p =
            camera.Project(c + u * (h * kCornerU[k]) + v * (h * kCornerV[k]));
        if (!p)
          inFront = false;
        else
          face.corners[k] = *p;
      }
      // One corner before the near plane drops the whole face; nothing is clipped.
      if (inFront) faces.push_back(face);
    }
  }
  std::sort(faces.begin(), faces.end(),
            [](const Face& a, const Face& b) { return a.depth > b.depth; });
  static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Face& face : faces) {
    const Cube& cube = cubes[face.cube];
    mesh.SetSprite(cube.sprite);
    const Color shade{cube.tint.r * face.light * color.r, cube.tint.g * face.light * color.g,
                      cube.tint.b * face.light * color.b, cube.tint.a * color.a};
    Mesh::Vertex v[4];
    for (int k = 0; k < 4; ++k) v[k] = {face.corners[k], kUv[k], shade};
    mesh.AddQuad(v[0], v[1], v[2], v[3]);
  }
  facesDrawn = static_cast<int>(faces.size());
}

int CubeField::Pick(Vec2 local) const {
  const Ray ray = camera.Through(local);
  int best = -1;
  float nearest = 1e30f;
  for (int i = 0; i < static_cast<int>(cubes.size()); ++i) {
    const Cube& cube = cubes[i];
    if (!cube.visible || cube.scale <= 0) continue;
    const std::optional<float> t =
        three_d::RayCube(ray, ViewPosition(cube), cube.size * cube.scale, rotation);
    // At equal distance the lower index wins.
    if (t && *t < nearest) {
      nearest = *t;
      best = i;
    }
  }
  return best;
}

// Hidden cubes are projected too, and an index out of range throws.
std::optional<Vec2> CubeField::ScreenOf(int cube) const {
  return camera.Project(ViewPosition(cubes.at(cube)));
}

}  // namespace engine

REGISTER_COMPONENT(engine::CubeField, engine::Graphic, lambertCut);

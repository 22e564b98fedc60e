#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"
#include "engine/three_d/space.h"

namespace engine {

/// Textured, tinted cubes under one turning parent, drawn by projecting them on the CPU: faces
/// that look away or that a neighbour covers are left out, and the rest are drawn far to near.
/// The node's origin is where the parent's centre appears.
class CubeField final : public Graphic {
 public:
  using Vec3 = three_d::Vec3;

  struct Cube {
    Vec3 position;  ///< the centre, under the parent, in units
    float size = 100;
    float scale = 1;
    Sprite sprite;
    Color tint{1, 1, 1, 1};
    bool visible = true;
    /// Faces that a neighbour covers, one bit each: -x, +x, -y, +y, -z, +z.
    uint8_t hiddenFaces = 0;
  };

  /// The centre of `cube` in the camera's space.
  Vec3 ViewPosition(const Cube& cube) const;
  /// The visible cube nearest to the eye under a point of the node; -1 for none.
  int Pick(Vec2 local) const;
  /// Where a cube's centre appears on the node; none behind the camera.
  std::optional<Vec2> ScreenOf(int cube) const;
  /// Faces in the last frame drawn.
  int FacesDrawn() const { return facesDrawn; }

  void Draw(Mesh& mesh, const Rect& rect) override;

  std::vector<Cube> cubes;
  three_d::Mat3 rotation;
  three_d::Camera camera;
  /// How dark a face turned fully away from the light becomes, from 0 to 1.
  float lambertCut = 0.3f;

 private:
  int facesDrawn = 0;
};

}  // namespace engine

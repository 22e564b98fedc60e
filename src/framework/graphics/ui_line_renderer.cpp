/*
 * Turns a list of points into textured quads. Segments brings the points into the node's space,
 * makes one quad per stretch plus caps, and lets Join mend neighbouring quads; Draw then gives
 * each quad its texture coordinates. Join and Draw both rely on the corner order that Piece sets.
 */
#include "framework/graphics/ui_line_renderer.h"

#include <array>

#include "engine/draw/mesh.h"
#include "engine/scene/register.h"

namespace {

using Segment = UILineRenderer::Segment;
using SegmentType = UILineRenderer::SegmentType;
using Quad = std::array<Vec2, 4>;

/// The quad a - o, a + o, b + o, b - o.
Segment Piece(Vec2 a, Vec2 b, float width, SegmentType type) {
  // o is perpendicular to the line and half its width long. From (0,0) to (10,0) at width 2, o is
  // (0,1) and the corners are (0,-1), (0,1), (10,1), (10,-1): 0 and 3 lie on one side, 1 and 2 on
  // the other.
  const Vec2 o = Vec2(a.y - b.y, b.x - a.x).Normalized() * (width / 2);
  return {{a - o, a + o, b + o, b - o}, type};
}

/// Meets quad `i` and the next one at their corner; a bevel adds the quad that fills it.
void Join(std::vector<Segment>& quads, size_t i, float width, UILineRenderer::JoinType join,
          std::vector<Segment>& out) {
  Quad& q = quads[i].corners;
  Quad& n = quads[i + 1].corners;
  // e points back along this quad and f forward along the next, so the angle between them is the
  // inner angle of the corner: half a turn for a straight line, near 0 for a sharp fold. The clamp
  // keeps rounding from pushing acos out of its range.
  const Vec2 e = q[1] - q[2], f = n[2] - n[1];
  const Vec2 ue = e.Normalized(), uf = f.Normalized();
  const float angle = std::acos(std::clamp(ue.Dot(uf), -1.0f, 1.0f));
  const float side = ue.Cross(uf) < 0 ? -1.0f : 1.0f;
  // m is how far the edges must be cut or extended to meet. A right angle at width 2 gives m = 1:
  // a line going (0,0), (10,0), (10,10) meets at a = (9,1) inside and b = (11,-1) outside.
  const float m = (width / 2) / std::tan(angle / 2);
  const Vec2 a = q[2] - ue * (m * side), b = q[3] + ue * (m * side);
  // A cut of half a quad or more could cross the cut at its other end, so such corners stay
  // untrimmed and get the filling quad.
  const bool fits = m < e.Length() / 2 && m < f.Length() / 2;
  if (join == UILineRenderer::JoinType::Miter && fits && angle > 0.2617994f) {
    q[2] = a, q[3] = b, n[0] = b, n[1] = a;
    return;
  }
  // Only the inner corners are pulled together; the outer ones stay apart, and the quad pushed
  // next closes the gap. In the example above that quad is (9,1), (10,-1), (11,0), (9,1), in
  // effect a triangle.
  if (fits && angle > 0) side >= 0 ? (q[3] = b, n[0] = b) : (q[2] = a, n[1] = a);
  out.push_back({{q[2], q[3], n[0], n[1]}, SegmentType::Middle});
}

}  // namespace

void UILineRenderer::RemovePointAt(int index) {
  if (index < std::ssize(points)) points.erase(points.begin() + index);
}

std::vector<Segment> UILineRenderer::Segments() const {
  const Vec2 origin = node().worldPosition();
  std::vector<Vec2> at;
  for (const Point& point : points) {
    // A point whose node is gone is left out, so the line runs straight between its neighbours.
    if (point.isTarget && !point.target) continue;
    const Vec2 world = point.isTarget ? point.target->worldPosition() : point.position;
    const bool fromWorld = point.isTarget || posType == PositionType::Absolute;
    at.push_back(fromWorld ? world - origin : world);
  }

  std::vector<Segment> quads;
  const auto add = [&](Vec2 a, Vec2 b, bool first, bool last) {
    const Vec2 d = (b - a).Normalized() * (lineWidth / 2);
    if (lineCaps && first) quads.push_back(Piece(a - d, a, lineWidth, SegmentType::Start));
    quads.push_back(Piece(a, b, lineWidth, SegmentType::Middle));
    if (lineCaps && last) quads.push_back(Piece(b, b + d, lineWidth, SegmentType::End));
  };
  const size_t count = at.size();
  // i + 1 < count also covers an empty list, where count - 1 would wrap around. In a line list
  // each pair gets both caps, and an odd last point is not drawn.
  for (size_t i = 0; i + 1 < count; i += lineList ? 2 : 1)
    add(at[i], at[i + 1], lineList || i == 0, lineList || i + 2 == count);

  std::vector<Segment> drawn;
  for (size_t i = 0; i < quads.size(); ++i) {
    // Join changes the end of quad i and the start of quad i + 1, so quad i may be stored only
    // after it. Caps are in the list too and join as straight corners.
    if (!lineList && lineJoin != JoinType::None && i + 1 < quads.size())
      Join(quads, i, lineWidth, lineJoin, drawn);
    drawn.push_back(quads[i]);
  }
  return drawn;
}

void UILineRenderer::Draw(Mesh& mesh, const Rect&) {
  mesh.SetSprite(texture);
  const float textureWidth = texture ? std::max(texture.size().x, 1.0f) : 1;
  for (const Segment& segment : Segments()) {
    const Quad& c = segment.corners;
    const float extent = std::max(std::abs(c[2].x - c[1].x), std::abs(c[2].y - c[1].y));
    // A part 100 long over a texture 50 wide runs u from 0 to 2 at uvScaleX 1. Caps ignore this:
    // the start takes the left half of the texture, the end the right half.
    const float l = uvScaleX * extent / textureWidth;
    const std::array<Vec2, 4> uv = segment.type == SegmentType::Start
                                       ? std::array<Vec2, 4>{{{0, 0}, {0, 1}, {0.5, 1}, {0.5, 0}}}
                                   : segment.type == SegmentType::End
                                       ? std::array<Vec2, 4>{{{0.5, 0}, {0.5, 1}, {1, 1}, {1, 0}}}
                                       : std::array<Vec2, 4>{{{0, 0}, {0, 1}, {l, 1}, {l, 0}}};
    const auto vertex = [&](int k) {
      const Vec2 u = uvRect.min + uv[k] * uvRect.size();
      return Mesh::Vertex{c[k], u, color};
    };
    mesh.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
  }
}

REGISTER_COMPONENT(UILineRenderer, Graphic, texture, lineWidth, uvScaleX, points, lineList,
                   lineCaps, lineJoin, posType);

#include "engine/draw/mesh.h"

#include "engine/draw/texture_cache.h"

namespace engine {

void Mesh::SetSprite(const Sprite& sprite, float scale) {
  // Something that pops up from nothing should not load every reduced copy on its way.
  const float density = std::max(density_, windowDensity_ * 0.6f) * scale;
  const Region& region = sprite ? textures_.Get(sprite, density) : textures_.White();
  texture_ = region.texture;
  uv_ = region.uv;
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  if (!texture_) return;
  quads.push_back({{a, b, c, d}, texture_, false});
  for (Vertex& corner : quads.back().corners) corner.uv = uv_.At(corner.uv);
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  if (!texture_) return;
  // Most of a frame comes this way. The corners are written in place, field by field: built
  // elsewhere and copied, each would stall the copy until its pieces had been stored.
  Quad& quad = quads.emplace_back();
  quad.texture = texture_;
  quad.snapToPixels = false;
  const Vec2 at[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    quad.corners[i].position = rect.At(at[i]);
    quad.corners[i].uv = uv_.At(uv.At(at[i]));
    quad.corners[i].color = color;
  }
}

void Mesh::AddQuad(const Affine& transform, const Rect& rect, Color color) {
  const auto corner = [&](Vec2 at) { return Vertex{transform * rect.At(at), at, color}; };
  AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Mesh::AddGlyph(Font& font, char32_t code, float size, float stroke, Vec2 pen, Color color) {
  const float density = windowDensity_ * (density_ > windowDensity_ * 1.35f ? 2 : 1);
  const Region& glyph = textures_.Get(font, code, size * density, stroke * density);
  if (!glyph.texture) return;
  texture_ = glyph.texture;
  uv_ = glyph.uv;
  AddQuad(Rect{pen + glyph.box.min / density, pen + glyph.box.max / density}, {{0, 0}, {1, 1}},
          color);
  quads.back().snapToPixels = std::abs(density_ - density) < 1e-3f;
}

}  // namespace engine

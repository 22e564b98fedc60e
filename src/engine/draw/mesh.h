#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"

struct SDL_Texture;

namespace engine {

class Font;
class TextureCache;

/// What one graphic draws, in its node's space: quads, each with the sprite that was set last.
/// Texture coordinates run from 0 to 1 across the sprite and its overhang, y up.
class Mesh {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
  };
  struct Quad {
    Vertex corners[4];
    SDL_Texture* texture;
    /// A glyph stays sharp only when it sits on whole pixels.
    bool snapToPixels;
  };

  explicit Mesh(TextureCache& textures) : textures_(textures) {}

  /// None is plain white. `scale` is about how much larger than its own size it is drawn.
  void SetSprite(const Sprite& sprite, float scale = 1);
  /// The corners go round the quad; a triangle repeats its last one.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void AddQuad(const Rect& rect, const Rect& uv, Color color);
  /// The whole sprite on a transformed rectangle.
  void AddQuad(const Affine& transform, const Rect& rect, Color color);
  /// `size` and `stroke` are in units.
  void AddGlyph(Font& font, char32_t code, float size, float stroke, Vec2 pen, Color color);

  std::vector<Quad> quads;

 private:
  friend class Renderer;

  TextureCache& textures_;
  SDL_Texture* texture_ = nullptr;
  Rect uv_;
  /// Pixels to a unit: of the window, and of the node being drawn.
  float windowDensity_ = 1;
  float density_ = 1;
};

}  // namespace engine

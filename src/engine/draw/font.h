#pragma once

#include <memory>
#include <string>

#include "engine/draw/sprite.h"

namespace engine {

/// A chain of typefaces: a character comes from the first one that has it. The resource is a JSON
/// list of {"file", "index", "embolden"}. Fonts live for the whole run.
class Font {
 public:
  /// A white glyph; its top left corner lies `left` and `top` pixels from the pen.
  struct Glyph {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
  };

  /// None when there is no such resource.
  static Font* Find(const std::string& path);
  /// The font of a text that names none: the one that the resource "Fonts/default" names.
  static Font& Default();
  ~Font();

  int id() const { return id_; }
  /// In ems, so that a text breaks alike at every size of window.
  float Advance(char32_t code);
  /// `stroke` widens the shape on all sides, which makes an outline to draw behind it.
  Glyph Rasterize(char32_t code, float pixelSize, float stroke);

 private:
  struct Faces;

  Font(const std::string& path, int id);

  std::unique_ptr<Faces> faces_;
  int id_;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/draw/graphic.h"
#include "platform/reflect.h"

namespace engine {

class Font;

/// Plain text in its node's rectangle. What does not fit shrinks, down to `minSize`.
class Text final : public Graphic {
 public:
  enum class Align { Center, Left, Right };
  NESTED_ENUM_NAMES(Align, Center, Left, Right)
  enum class VerticalAlign { Middle, Top, Bottom };
  NESTED_ENUM_NAMES(VerticalAlign, Middle, Top, Bottom)

  std::string text;
  /// None is the default font.
  Font* font = nullptr;
  float size = 32;
  float minSize = 22;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  /// Cuts a text that is too long even at `minSize` short with "…". For names that players type.
  bool ellipsis = false;
  /// In ems.
  float lineHeight = 1.25f;
  /// In units at full size; none when 0.
  float outline = 0;
  Color outlineColor = Color::Black();
  /// The shadow's offset; none when zero.
  Vec2 shadow;
  Color shadowColor = Color::Black().WithAlpha(0.3f);

  /// The size that the text takes as it is laid out now.
  Vec2 DrawnSize();
  /// The size that it would take at full size, wrapping at the node's width if it wraps.
  Vec2 PreferredSize();
  bool Overflows();

  void Draw(Mesh& mesh, const Rect& rect) override;

 private:
  struct Line {
    std::u32string codes;
    /// In ems.
    float width = 0;
  };
  /// Everything that the lines depend on.
  struct Inputs {
    std::string text;
    Font* font = nullptr;
    Vec2 box;
    float size = 0, minSize = 0;
    bool wrap = false;
  };

  Font& TheFont() const;
  std::vector<Line> Break(float fontSize, float width) const;
  Vec2 Measure(const std::vector<Line>& lines, float fontSize) const;
  void LayOut(Vec2 box);
  void Shorten(Vec2 box);
  void DrawLines(Mesh& mesh, const Rect& rect, Vec2 offset, float stroke, Color tint) const;

  Inputs laidOut_;
  std::vector<Line> lines_;
  float fittedSize_ = 0;
  bool overflows_ = false;
};

}  // namespace engine

/*
 * Breaks a string into lines, shrinks it until it fits its node, and emits its glyphs as quads.
 * Line widths are kept in ems and multiplied by the font size where they are compared or drawn.
 * DrawnSize, Overflows and Draw go through LayOut, which keeps its lines, fitted size and overflow
 * flag until its recorded inputs change; PreferredSize breaks the text afresh and leaves that
 * layout alone.
 */
#include "engine/draw/text.h"

#include "engine/core/utf8.h"
#include "engine/draw/font.h"
#include "engine/draw/mesh.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

// Lines are centred on their capitals and digits, which is where the eye looks for the middle.
constexpr float kCapHeight = 0.72f;
constexpr float kTolerance = 0.5f;

bool IsIdeographic(char32_t code) { return code >= 0x2e80; }

// There is no break before a space, so a run of spaces stays at the end of its line, where Break
// trims it.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (std::u32string_view(U" ,.!?:;)%，。！？、：；）」”…").find(after) !=
      std::u32string_view::npos)
    return false;
  if (std::u32string_view(U"(（「“").find(before) != std::u32string_view::npos) return false;
  return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

Font& Text::TheFont() const { return font ? *font : Font::Default(); }

std::vector<Text::Line> Text::Break(float fontSize, float width) const {
  Font& face = TheFont();
  const auto makeLine = [&](std::u32string_view codes) {
    while (codes.ends_with(U' ')) codes.remove_suffix(1);
    Line line{std::u32string(codes)};
    for (const char32_t code : codes) line.width += face.Advance(code);
    return line;
  };
  const std::u32string codes = DecodeUtf8(text);
  const std::u32string_view all = codes;
  std::vector<Line> lines;
  size_t start = 0;
  size_t lastBreak = 0;
  float used = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == U'\n') {
      lines.push_back(makeLine(all.substr(start, i - start)));
      start = i + 1;
      used = 0;
      continue;
    }
    if (i > start && CanBreakBetween(all[i - 1], all[i])) lastBreak = i;
    used += face.Advance(all[i]);
    // With letters and spaces one em wide, "ab cd" at size 20 in a width of 90 passes the limit at
    // d, with 100; the line becomes "ab" and the next starts at c. While a line has no break after
    // its start, it runs on past the width and LayOut sees an overflow.
    if (!wrap || all[i] == U' ' || used * fontSize <= width + kTolerance || lastBreak <= start)
      continue;
    lines.push_back(makeLine(all.substr(start, lastBreak - start)));
    start = lastBreak;
    used = makeLine(all.substr(start, i + 1 - start)).width;
  }
  // Even an empty text yields a line, on which Measure and Shorten rely.
  lines.push_back(makeLine(all.substr(start)));
  return lines;
}

Vec2 Text::Measure(const std::vector<Line>& lines, float fontSize) const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return Vec2(width, 1 + float(lines.size() - 1) * lineHeight) * fontSize;
}

void Text::LayOut(Vec2 box) {
  if (laidOut_.text == text && laidOut_.box == box && laidOut_.size == size &&
      laidOut_.minSize == minSize && laidOut_.font == font && laidOut_.wrap == wrap)
    return;
  laidOut_ = {text, font, box, size, minSize, wrap};
  // The clamp makes sure that minSize itself is tried: with a minimum of 22, 25 goes to 23 and
  // then to 22.
  for (fittedSize_ = size;; fittedSize_ = std::max(minSize, fittedSize_ - 2)) {
    lines_ = Break(fittedSize_, box.x);
    const Vec2 taken = Measure(lines_, fittedSize_);
    overflows_ = !text.empty() && (taken.x > box.x + kTolerance || taken.y > box.y + kTolerance);
    if (!overflows_ || fittedSize_ <= minSize) break;
  }
  if (overflows_ && ellipsis) Shorten(box);
}

// Keeps the first line only, and sets the width of "…" aside before it adds letters.
void Text::Shorten(Vec2 box) {
  Font& face = TheFont();
  Line line{U"", face.Advance(U'…')};
  for (const char32_t code : lines_.front().codes) {
    if ((line.width + face.Advance(code)) * fittedSize_ > box.x) break;
    line.codes += code;
    line.width += face.Advance(code);
  }
  line.codes += U'…';
  lines_ = {line};
  overflows_ = fittedSize_ > box.y + kTolerance;
}

Vec2 Text::DrawnSize() {
  LayOut(node().size());
  return Measure(lines_, fittedSize_);
}

Vec2 Text::PreferredSize() { return Measure(Break(size, node().size().x), size); }

bool Text::Overflows() {
  LayOut(node().size());
  return overflows_;
}

void Text::Draw(Mesh& mesh, const Rect& rect) {
  if (text.empty()) return;
  LayOut(node().size());
  const float stroke = outline * fittedSize_ / size;
  const auto faded = [&](Color other) { return other.WithAlpha(other.a * color.a); };
  // Drawn back to front. The shadow takes the outline's stroke too, so both have the same
  // silhouette.
  if (shadow != Vec2()) DrawLines(mesh, rect, shadow, stroke, faded(shadowColor));
  if (stroke > 0) DrawLines(mesh, rect, {}, stroke, faded(outlineColor));
  DrawLines(mesh, rect, {}, 0, color);
}

void Text::DrawLines(Mesh& mesh, const Rect& rect, Vec2 offset, float stroke, Color tint) const {
  Font& face = TheFont();
  const float across = align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5f;
  const float down = verticalAlign == VerticalAlign::Top      ? 0
                     : verticalAlign == VerticalAlign::Bottom ? 1
                                                              : 0.5f;
  const float top = rect.max.y - (rect.height() - Measure(lines_, fittedSize_).y) * down;
  // Puts the baseline 0.86 em below the line's top. At size 50 that is 43, and capitals 36 high
  // leave 7 above and 7 below.
  Vec2 pen(0, top - (1 + kCapHeight) / 2 * fittedSize_);
  for (const Line& line : lines_) {
    pen.x = rect.min.x + (rect.width() - line.width * fittedSize_) * across;
    for (const char32_t code : line.codes) {
      if (code > U' ') mesh.AddGlyph(face, code, fittedSize_, stroke, pen + offset, tint);
      pen.x += face.Advance(code) * fittedSize_;
    }
    pen.y -= lineHeight * fittedSize_;
  }
}

}  // namespace engine

REGISTER_COMPONENT(engine::Text, engine::Graphic, text, size, minSize, align, verticalAlign, wrap,
                   ellipsis, lineHeight, outline, outlineColor, shadow, shadowColor);

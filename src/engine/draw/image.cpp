/*
 * Turns a sprite and a rectangle into quads. Draw leaves early when nothing would show, hands
 * bordered sprites to DrawSliced, and otherwise fits the sprite before it adds one quad or a
 * radial fan. The sprite is set on the mesh before any quad, because quads take the texture that
 * was set last.
 */
#include "engine/draw/image.h"

#include "engine/draw/mesh.h"
#include "engine/scene/register.h"

namespace engine {

void Image::Draw(Mesh& mesh, const Rect& rect) {
  const float amount = std::min(fillAmount, 1.0f);
  // Written as !(amount > 0) so that a NaN is turned away as well.
  if ((!sprite && !solid) || !(amount > 0) || rect.IsEmpty()) return;
  if (sprite && sprite.data().border.left + sprite.data().border.top > 0)
    return DrawSliced(mesh, rect, amount);

  Rect area = rect;
  Rect uv{{0, 0}, {1, 1}};
  Vec2 scale(1, 1);
  if (sprite) {
    scale = {rect.width() / sprite.size().x, rect.height() / sprite.size().y};
    const float least = std::min(scale.x, scale.y);
    // A square sprite of 100 in a 200 by 100 rectangle has scale (2, 1), so Cover shows its full
    // width and the middle half of its height. Contain would draw it 100 by 100 in the centre.
    if (fit == Fit::Cover) uv = Rect::Around({0.5, 0.5}, scale / std::max(scale.x, scale.y));
    if (fit == Fit::Contain) scale = {least, least};
    area = Rect::Around(rect.center(), sprite.size() * scale).Grown(scale * sprite.overhang());
  }
  mesh.SetSprite(sprite, std::max(scale.x, scale.y));
  // A full circle is the whole rectangle, so it takes the single quad below.
  if (fill == Fill::Radial && amount < 1) return DrawRadial(mesh, area, amount);
  const Vec2 shown = fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1);
  mesh.AddQuad(Rect{area.min, area.At(shown)}, {uv.min, uv.At(shown)}, color);
}

void Image::DrawSliced(Mesh& mesh, Rect rect, float amount) const {
  const Sprite::Border& border = sprite.data().border;
  // At least 1, so that an axis without borders does not divide by zero.
  const Vec2 edges(std::max(border.left + border.right, 1.0f),
                   std::max(border.top + border.bottom, 1.0f));
  // Shrinks the borders where opposite ones would overlap: 20 + 20 in a width of 30 gives 0.75. It
  // is taken before the bar is cut, so the thickness of the ends does not change as it empties.
  const float scale = std::min({borderScale, rect.width() / edges.x, rect.height() / edges.y});
  // A bar keeps its round ends as it empties.
  rect.max = rect.At(fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1));
  // Only the axis that got too short is squeezed further: the same bar cut to a width of 10 gets
  // 0.25 across.
  const Vec2 k(std::min(scale, rect.width() / edges.x), std::min(scale, rect.height() / edges.y));
  const float over = sprite.overhang();
  const Vec2 whole = sprite.size() + Vec2(over, over) * 2;

  const float xs[] = {rect.min.x - over * k.x, rect.min.x + border.left * k.x,
                      rect.max.x - border.right * k.x, rect.max.x + over * k.x};
  const float ys[] = {rect.min.y - over * k.y, rect.min.y + border.bottom * k.y,
                      rect.max.y - border.top * k.y, rect.max.y + over * k.y};
  // Fractions of the sprite with its overhang: a size of 100, an overhang of 2 and a left border
  // of 20 cut at 22/104.
  const float us[] = {0, (over + border.left) / whole.x, 1 - (over + border.right) / whole.x, 1};
  const float vs[] = {0, (over + border.bottom) / whole.y, 1 - (over + border.top) / whole.y, 1};
  mesh.SetSprite(sprite, scale);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (const Rect piece{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}; !piece.IsEmpty())
        mesh.AddQuad(piece, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}}, color);
}

void Image::DrawRadial(Mesh& mesh, const Rect& rect, float amount) const {
  const auto vertex = [&](Vec2 uv) { return Mesh::Vertex{rect.At(uv), uv, color}; };
  // Dividing by twice the larger component puts the ray on the edge of the unit square: an eighth
  // of a turn ends in the corner (1, 1).
  const auto onEdge = [&](float turns) {
    const Vec2 ray = Vec2::FromAngle(90 - 360 * turns);
    return vertex(Vec2(0.5, 0.5) + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  // Corners lie at odd eighths, so no triangle spans one and cuts it off. An amount of 0.3 takes
  // three triangles, the last running from 0.25 to 0.3.
  for (int eighth = 0; float(eighth) / 8 < amount; ++eighth) {
    const Mesh::Vertex end = onEdge(std::min(amount, float(eighth + 1) / 8));
    mesh.AddQuad(vertex({0.5, 0.5}), onEdge(float(eighth) / 8), end, end);
  }
}

}  // namespace engine

REGISTER_COMPONENT(engine::Graphic, engine::Component, color, blocksPointer, additive);
REGISTER_COMPONENT(engine::Image, engine::Graphic, sprite, fit, fill, fillAmount, borderScale,
                   solid);

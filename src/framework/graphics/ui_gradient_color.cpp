/*
 * Recolours a graphic's mesh through the graphic's effect slot: OnEnable installs Apply there and
 * OnDisable empties the slot. Apply measures the whole mesh first, then asks Evaluate for each
 * corner's colour.
 */
#include "framework/graphics/ui_gradient_color.h"

#include "engine/draw/graphic.h"
#include "engine/draw/mesh.h"
#include "engine/scene/register.h"

Color Evaluate(const std::vector<GradientKey>& gradient, float t) {
  if (gradient.empty()) return Color::White();
  if (t <= gradient.front().time) return gradient.front().color;
  for (size_t i = 1; i < gradient.size(); ++i) {
    const GradientKey& from = gradient[i - 1];
    const GradientKey& to = gradient[i];
    // Earlier passes have ruled out t <= from.time, so the first match is the right pair. With
    // keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
    if (t <= to.time)
      return Lerp(from.color, to.color,
                  to.time > from.time ? (t - from.time) / (to.time - from.time) : 1);
  }
  return gradient.back().color;
}

void UIGradientColor::OnEnable() {
  if (Graphic* graphic = node().graphic())
    graphic->effect = Owned([this](Mesh& mesh) { Apply(mesh.quads); });
}

void UIGradientColor::Apply(std::vector<Mesh::Quad>& quads) const {
  if (quads.empty()) return;
  const bool across = GradientType == Type::Horizontal;
  const auto along = [across](const Mesh::Vertex& v) {
    return across ? v.position.x : v.position.y;
  };
  float low = along(quads[0].corners[0]), high = low;
  for (const Mesh::Quad& quad : quads)
    for (const Mesh::Vertex& v : quad.corners) {
      low = std::min(low, along(v));
      high = std::max(high, along(v));
    }
  // The colour is replaced, not multiplied. Over a span of 100 to 300 with Offset 0.1, a corner at
  // 150 gets 0.25 - 0.1 = 0.15. A mesh without extent takes place 0, which avoids dividing by
  // zero.
  for (Mesh::Quad& quad : quads)
    for (Mesh::Vertex& v : quad.corners)
      v.color = Evaluate(gradient, high > low ? (along(v) - low) / (high - low) - Offset : 0);
}

void UIGradientColor::OnDisable() {
  if (Graphic* graphic = node().graphic()) graphic->effect = nullptr;
}

REGISTER_COMPONENT(UIGradientColor, Component, GradientType, Offset, gradient);

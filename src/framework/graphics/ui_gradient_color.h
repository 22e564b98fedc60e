#pragma once

#include "engine/draw/mesh.h"
#include "framework/prelude.h"

/// One colour of a gradient, at a place from 0 to 1.
struct GradientKey {
  float time = 0;
  Color color;
  RECORD(GradientKey, time, color)
};

/// Colours between the keys, in order of their places; the end colours outside them.
Color Evaluate(const std::vector<GradientKey>& gradient, float t);

/// Colours its graphic's corners by a gradient across its width or height.
class UIGradientColor final : public Component {
 public:
  enum class Type { Vertical, Horizontal };
  NESTED_ENUM_NAMES(Type, Vertical, Horizontal)

  Type GradientType = Type::Vertical;
  float Offset = 0;
  std::vector<GradientKey> gradient;

  /// Colours the corners of what the graphic drew.
  void Apply(std::vector<Mesh::Quad>& quads) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

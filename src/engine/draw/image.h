#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"
#include "platform/reflect.h"

namespace engine {

/// A sprite in its node's rectangle. One that has a border is nine-sliced.
class Image : public Graphic {
 public:
  /// Contain and Cover keep the sprite's proportions; Cover crops.
  enum class Fit { Contain, Cover, Stretch };
  NESTED_ENUM_NAMES(Fit, Contain, Cover, Stretch)
  /// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };
  NESTED_ENUM_NAMES(Fill, Horizontal, Vertical, Radial)

  Sprite sprite;
  Fit fit = Fit::Contain;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  /// Scales the border of a nine-sliced sprite.
  float borderScale = 1;
  /// Without a sprite: a plain rectangle in place of nothing.
  bool solid = false;

  void SetNativeSize() { node().SetSize(sprite.size()); }
  void Draw(Mesh& mesh, const Rect& rect) override;

 private:
  void DrawSliced(Mesh& mesh, Rect rect, float amount) const;
  void DrawRadial(Mesh& mesh, const Rect& rect, float amount) const;
};

}  // namespace engine

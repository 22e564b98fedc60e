#pragma once

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

/// Two sets of sprites and outline colours, by index, for a button that can or cannot be used.
class BtnChangeColor final : public Component {
 public:
  void SetColor(bool isCanClick);

 private:
  friend Reflection;

  std::vector<Sprite> canClickSprites, noCanClickSprites;
  std::vector<Color> canClickColors, noCanClickColors;
  std::vector<Ref<Image>> images;
  /// Texts whose outline changes colour.
  std::vector<Ref<Text>> colors;
};

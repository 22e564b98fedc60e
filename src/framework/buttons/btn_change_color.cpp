#include "framework/buttons/btn_change_color.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"

void BtnChangeColor::SetColor(bool isCanClick) {
  const auto& sprites = isCanClick ? canClickSprites : noCanClickSprites;
  for (size_t i = 0; i < images.size() && i < sprites.size(); ++i)
    if (images[i]) images[i]->sprite = sprites[i];
  const auto& outlines = isCanClick ? canClickColors : noCanClickColors;
  for (size_t j = 0; j < colors.size() && j < outlines.size(); ++j)
    if (colors[j]) colors[j]->outlineColor = outlines[j];
}

REGISTER_COMPONENT(BtnChangeColor, Component, canClickSprites, noCanClickSprites, canClickColors,
                   noCanClickColors, images, colors, SetColor);

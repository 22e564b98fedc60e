#include "board/levels/shape_data.h"

engine::Vec2 ShapeData::GetSlotPos(int i, int j) const {
  // Integer products first, as the layout of the cells does, so that both agree to the unit.
  const float x = static_cast<float>((1 - row) * width) / 2 + static_cast<float>(i * width);
  const float y = static_cast<float>((col - 1) * height) / 2 - static_cast<float>(j * height);
  return {x, y};
}

bool IsUnusableCode(int code) { return code >= 1 && code <= 3; }

bool IsBlockCode(int code) { return code == 2 || code == 3; }

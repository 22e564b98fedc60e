#pragma once

#include "engine/draw/image.h"
#include "framework/prelude.h"

/// An image. Whatever does not block the pointer is never hit, so it needs nothing more.
class MImage final : public Image {};

/// Kept for the templates that name it: a graphic that does not block the pointer is never hit.
class UnregisterGraphicRaycast final : public Component {
 public:
  void onShow() {}
};

#pragma once

#include "engine/draw/image.h"

// Outside the stand-ins' namespace, so that templates can name it.
/// Shows the device's video player: it moves the playback on each frame and draws its picture,
/// whole, in the node's rectangle.
class VideoScreen final : public engine::Image {
 protected:
  void OnUpdate(float deltaTime) override;
};

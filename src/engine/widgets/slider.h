#pragma once

#include "engine/scene/component.h"

namespace engine {

class Image;

/// Shows a value within a range as a filled bar with a handle at its end. Only code moves it.
class Slider final : public Component {
 public:
  Ref<Image> fill;
  Ref<Node> handle;
  float minValue = 0;
  float maxValue = 1;
  float value = 0;

 protected:
  void OnLayout() override;
};

}  // namespace engine

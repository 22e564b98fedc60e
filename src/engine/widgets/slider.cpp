/*
 * Maps the value's place between the two bounds to the fill's share of its bar, then moves only
 * the handle's x to the fill's end.
 */
#include "engine/widgets/slider.h"

#include "engine/draw/image.h"
#include "engine/scene/register.h"

namespace engine {

void Slider::OnLayout() {
  const float range = maxValue - minValue;
  // With bounds 0 and 200, a value of 50 fills 0.25; an empty or reversed range fills nothing
  // instead of dividing by it.
  fill->fillAmount = range > 0 ? std::clamp((value - minValue) / range, 0.0f, 1.0f) : 0;
  if (!handle) return;
  const Vec2 end = fill->node().ToWorld(fill->node().rect().At({fill->fillAmount, 0.5}));
  handle->SetLocalPosition({handle->parent()->ToLocal(end).x, handle->localPosition().y});
}

}  // namespace engine

REGISTER_COMPONENT(engine::Slider, engine::Component, fill, handle, minValue, maxValue, value);

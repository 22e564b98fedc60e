/*
 * Changes the state, swaps the two visuals, turns off the other toggles of an enclosing group, and
 * then tells the listeners.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/register.h"

namespace engine {

// The recursion into the group ends at once, since a toggle going off skips the group branch.
void Toggle::SetOn(bool value, bool notify) {
  if (std::exchange(on, value) == value) return;
  ShowState();
  if (const auto* group = node().GetInParents<ToggleGroup>(); group && on)
    for (Toggle* other : group->node().GetInChildren<Toggle>(true))
      if (other != this) other->SetOn(false, notify);
  if (notify) onChanged(value);
}

void Toggle::OnPointerClick(const Pointer&) {
  // In a group a tap asks for on, so tapping the one already on changes nothing.
  if (interactable) SetOn(!on || node().GetInParents<ToggleGroup>());
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

}  // namespace engine

REGISTER_COMPONENT(engine::ToggleGroup, engine::Component);
REGISTER_COMPONENT(engine::Toggle, engine::Touchable, on, whenOn, whenOff, interactable, onChanged);

#pragma once

#include "engine/core/event.h"
#include "engine/input/touchable.h"

namespace engine {

/// Keeps exactly one of the toggles below its node on.
class ToggleGroup final : public Component {};

/// A control that is on or off. With `catchesPointer` false it only shows what code sets.
class Toggle final : public Touchable {
 public:
  /// Shown while it is on, and while it is off.
  Ref<Node> whenOn;
  Ref<Node> whenOff;
  bool interactable = true;
  Event<bool> onChanged;

  bool isOn() const { return on; }
  void SetOn(bool value, bool notify = true);

  bool WantsPress() const override { return catchesPointer; }
  bool IsTappable() const override { return interactable && catchesPointer; }
  void OnPointerClick(const Pointer& pointer) override;

 protected:
  void OnCreate() override { ShowState(); }

 private:
  friend Reflection;

  void ShowState();

  bool on = false;
};

}  // namespace engine

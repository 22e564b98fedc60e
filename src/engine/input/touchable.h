#pragma once

#include "engine/scene/component.h"

namespace engine {

/// One finger, or the mouse, in world space.
struct Pointer {
  int id = 0;
  Vec2 position;
  Vec2 pressPosition;
  /// Since the previous event.
  Vec2 delta;
};

/// A component whose node's rectangle takes pointer input. An event goes to the topmost node that
/// is hit and bubbles up to the first Touchable that wants it, which keeps that pointer.
class Touchable : public Component {
 public:
  /// Makes the rectangle larger for the finger, on each side.
  Vec2 hitPadding;
  /// When false, only hits on its children reach it.
  bool catchesPointer = true;

  virtual bool WantsPress() const { return true; }
  virtual bool WantsDrag() const { return false; }
  /// Whether a tap would do what the control is there for.
  virtual bool IsTappable() const { return false; }

  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  /// After OnPointerUp, when the pointer is still over it.
  virtual void OnPointerClick(const Pointer&) {}
  /// In place of OnPointerUp, when another node's drag or the system took the pointer.
  virtual void OnCancel(const Pointer&) {}
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  /// Goes where a drag would.
  virtual void OnWheel([[maybe_unused]] float notches) {}
};

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/touchable.h"
#include "platform/window.h"

namespace engine {

/// Turns the window's events into calls on Touchables, once a frame, and holds the keys that
/// components poll. Polling consumes nothing: every component sees the same press.
class Input {
 public:
  /// The node that stops a pointer at a point, and who would hear of a press there.
  struct Hit {
    Node* node = nullptr;
    Touchable* press = nullptr;
    Touchable* drag = nullptr;
  };

  static Input& Get();

  void Queue(platform::WindowEvent event) { queue_.push_back(std::move(event)); }
  void Dispatch();
  /// Ends every press without a click.
  void CancelPointers();
  Hit HitTest(Vec2 world) const;

  bool BackPressed() const { return backPressed_; }
  /// By SDL's name for it. Only debug builds report keys.
  bool KeyPressed(std::string_view name) const;
  /// This frame's Text, Backspace and Enter events.
  const std::vector<platform::WindowEvent>& typed() const { return typed_; }

  /// The first pointer, for games that poll it; it keeps its last position after release.
  Vec2 pointerPosition() const { return pointerPosition_; }
  bool IsPointerHeld() const { return !contacts_.empty(); }
  bool PointerWentDown() const { return wentDown_; }
  bool PointerWentUp() const { return wentUp_; }

  /// The text field being edited, if any.
  AnyRef focus;

 private:
  struct Contact {
    Pointer pointer;
    Ref<Touchable> press;
    Ref<Touchable> drag;
    bool dragging = false;
  };

  void Handle(const platform::WindowEvent& event);
  void Press(int id, Vec2 position);
  void Move(Contact& contact, Vec2 position);
  void Release(int id, bool cancelled);
  Contact* FindContact(int id);

  std::vector<platform::WindowEvent> queue_;
  std::vector<platform::WindowEvent> typed_;
  std::vector<std::string> keys_;
  std::vector<Contact> contacts_;
  Vec2 pointerPosition_;
  bool backPressed_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
};

}  // namespace engine

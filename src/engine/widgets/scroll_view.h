#pragma once

#include "engine/core/event.h"
#include "engine/input/touchable.h"

namespace engine {

/// Shows a part of `content`, its child, which can be dragged, flung and wheeled along one axis.
class ScrollView final : public Touchable {
 public:
  Ref<Node> content;
  /// A node that is sized and moved within its parent to show the position.
  Ref<Node> thumb;
  bool horizontal = false;
  /// When false it ignores the player; code can still move it.
  bool scrollable = true;
  Event<> onScroll;

  /// How far the content is scrolled from its top, or its left.
  float Offset() const;
  float MaxOffset() const;
  /// Stops any movement and jumps, within the range.
  void ScrollTo(float offset);
  /// Brings a node of the content as near to the middle as the range allows.
  void CenterOn(AnyNode item);

  bool WantsPress() const override { return false; }
  bool WantsDrag() const override { return scrollable; }
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  void OnWheel(float notches) override;

 protected:
  void OnCreate() override { node().clips = true; }
  void OnUpdate(float deltaTime) override;
  void OnLayout() override;

 private:
  /// The part of a vector that runs in the direction of a growing offset.
  float Along(Vec2 vector) const { return horizontal ? -vector.x : vector.y; }
  float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, MaxOffset()); }
  void MoveBy(float distance);

  float velocity_ = 0;
  float dragged_ = 0;
  bool dragging_ = false;
};

}  // namespace engine

#pragma once

#include "engine/input/touchable.h"
#include "framework/prelude.h"

/// A horizontal pager: a swipe moves its content to the next or previous page and shows "2/5".
class ScrollMoveToPage final : public Touchable {
 public:
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;

  int SelectedIndex = -1;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  friend Reflection;

  Ref<Node> _container;
  std::vector<Ref<Node>> activeListItems;
  Ref<Text> pageTex;
  float _targetPos = 0;
  bool _centering = false;
  Vec2 downPos, upPos;
  /// None before the first swipe.
  int activeIndex = -1;
};

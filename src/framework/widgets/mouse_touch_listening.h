#pragma once

#include <map>

#include "engine/input/touchable.h"
#include "framework/prelude.h"

/// Turns the pointers on its node into a press, a click, one-finger moves and a two-finger pinch.
class MouseTouchListening final : public Touchable {
 public:
  bool WantsDrag() const override { return true; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnCancel(const Pointer& pointer) override { OnPointerUp(pointer); }
  void OnDrag(const Pointer& pointer) override;

  /// Where the first finger went down, and where the last one left without a drag.
  Event<Vec2> FunTouchOptDown, FunTouchOptClick;
  /// The move since the last one.
  Event<Vec2> FunTouchOptMove;
  /// The pinch's centre, and how much closer the fingers came.
  Event<Vec2, float> FunTouchOptScale;

 private:
  std::map<int, Vec2> dictTouchs;
  bool bMove = false;
};

#pragma once

#include "board/rules/slot_type.h"
#include "engine/core/geometry.h"
#include "framework/prelude.h"

/// A picture tile of the tap games. Its kind is image pack id x 100 + image index; 0 is none.
class ParkSlotItem : public Component {
 public:
  int nKind = 0;
  Vec2i loc;
  SlotStatus kStatus = SlotStatus::Emty;

  bool IsEmty() const { return kStatus == SlotStatus::Emty; }
  void SetKind(int kind);
  /// Shows the tile with its picture.
  void SetImage();
  /// Shrinks the tile away; `callback` runs once it is hidden.
  void Eliminate(Action<> callback, double time = 0.3);
  /// The tile's own tween, which a new one replaces.
  Tween tween;

 protected:
  friend Reflection;

  Ref<Image> image;
};

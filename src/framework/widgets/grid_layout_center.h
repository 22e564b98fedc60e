#pragma once

#include "framework/prelude.h"

/// Lays its items out in centred rows that wrap at its own width, one frame after they change.
class GridLayoutCenter final : public Component {
 public:
  /// Keeps the item's local values.
  void AddItem(AnyNode tf);
  /// Destroys every item.
  void Clear();
  /// Sizes itself for up to two rows of `maxColumn`: a short row, or a second row shorter by two
  /// or more, takes one column fewer with 25 more spacing.
  void SetWidth(int maxColumn);

  /// Between items, and between rows.
  Vec2 spacing;

 protected:
  void OnCreate() override;

 private:
  void Schedule();
  void Layout();

  std::vector<Ref<Node>> items;
  bool bRefresh = false;
  Ref<Node> tfContent;
};

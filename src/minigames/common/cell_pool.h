#pragma once

#include <deque>

#include "engine/core/geometry.h"
#include "engine/scene/template.h"
#include "framework/prelude.h"

/// Spare copies of a game's cell template, so that a new board reuses the old one's.
template <class Item>
class CellPool final {
 public:
  /// A cell from the pool, or a fresh copy of `original` under `parent`; `made` sets up a fresh
  /// one (its button, say). It comes hidden, at scale 1, sized `size` x `size`.
  template <class Made>
  Item& Pop(const Ref<Item>& original, Node& parent, float size, Made&& made) {
    Item* item = nullptr;
    while (!pool_.empty() && !item) {
      if (pool_.front()) item = &*pool_.front();
      pool_.pop_front();
    }
    if (!item) {
      item = &CloneOf(original, parent);
      made(*item);
    }
    Node& node = item->node();
    node.SetActive(false);
    node.scale = {1, 1};
    node.SetSize({size, size});
    return *item;
  }
  void Push(Item& item) {
    item.node().SetActive(false);
    pool_.emplace_back(&item);
  }

 private:
  std::deque<Ref<Item>> pool_;
};

/// The centre of cell (x, y) of a grid `row` cells across and `col` down, centred on its board.
inline Vec2 GridPosition(int row, int col, float size, int x, int y) {
  return {(1 - row) * size / 2 + x * size, (col - 1) * size / 2 - y * size};
}

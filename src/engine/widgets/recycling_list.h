#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class ScrollView;

/// A long vertical list or grid on a ScrollView's node. Only the cells in view exist: they are
/// copies of `cell`, a hidden child of the content, and are filled anew as they are reused.
class RecyclingList final : public Component {
 public:
  Ref<Node> cell;
  int columns = 1;
  Vec2 spacing;
  /// Above the first row and below the last.
  float padding = 0;

  /// `fill` gets a cell and the index that it now shows.
  void Show(int count, Action<Node&, int> fill);
  /// Fills the cells in view again.
  void Refresh();
  /// Puts an item's row at the top, or in the middle.
  void ScrollTo(int index, bool centered = false);
  int count() const { return count_; }
  /// None while it is out of view.
  Node* CellAt(int index) const;

 protected:
  void OnLayout() override { Place(); }

 private:
  struct Slot {
    Ref<Node> node;
    int index;
  };

  ScrollView& View() const;
  float RowPitch() const { return cell->size().y + spacing.y; }
  void Place();
  Slot& FreeSlot();

  std::vector<Slot> slots_;
  Action<Node&, int> fill_;
  int count_ = 0;
};

}  // namespace engine

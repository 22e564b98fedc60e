/*
 * Shows a long list with a small pool of cloned cells. Show sizes the content for all items, and
 * Place then gives the indices in view to slots, taking back those that scrolled out before it
 * clones more. It runs on each layout, so scrolling needs no call from outside. The pool grows to
 * the most cells needed at once and does not shrink.
 */
#include "engine/widgets/recycling_list.h"

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

constexpr int kUnused = -1;

}  // namespace

ScrollView& RecyclingList::View() const { return node().Require<ScrollView>(); }

// Ten items in three columns make (10 + 2) / 3 = 4 rows, so `columns` must be at least 1. The
// offset is read before the resize and set again after it, which keeps the reader's place within
// the new range.
void RecyclingList::Show(int count, Action<Node&, int> fill) {
  count_ = count;
  fill_ = std::move(fill);
  cell->SetActive(false);
  const float offset = View().Offset();
  const int rows = (count + columns - 1) / columns;
  Node& content = *View().content;
  content.SetSize({content.size().x, float(rows) * RowPitch() - spacing.y + 2 * padding});
  View().ScrollTo(offset);
  Refresh();
}

// The nodes stay in the pool, but an index may land in a different one afterwards.
void RecyclingList::Refresh() {
  for (Slot& slot : slots_) slot.index = kUnused;
  Place();
}

void RecyclingList::ScrollTo(int index, bool centered) {
  const int row = index / columns;
  // With a view of 600, a cell of 100 and padding 20 this is 230, which leaves the row 250 below
  // the view's top.
  const float above = centered ? (node().size().y - cell->size().y) / 2 - padding : 0;
  View().ScrollTo(float(row) * RowPitch() - above);
  // Placing at once lets CellAt find the item right after this call.
  Place();
}

Node* RecyclingList::CellAt(int index) const {
  for (const Slot& slot : slots_)
    if (slot.index == index) return slot.node.get();
  return nullptr;
}

// The reference holds only until the next call, since growing the vector may move the slots.
RecyclingList::Slot& RecyclingList::FreeSlot() {
  for (Slot& slot : slots_)
    if (slot.index == kUnused) return slot;
  return slots_.emplace_back(Slot{Clone(cell, View().content), kUnused});
}

void RecyclingList::Place() {
  // Layout may run before Show has supplied the fill.
  if (!fill_) return;
  const float top = View().Offset() - padding;
  const int first = std::max(0, static_cast<int>(top / RowPitch()) * columns);
  // With a pitch of 110, no padding, a view of 600 and an offset of 250, rows 2 to 7 are in view;
  // three columns make that indices 6 to 23.
  const int end =
      std::min(count_, (static_cast<int>((top + node().size().y) / RowPitch()) + 1) * columns);
  for (Slot& slot : slots_)
    if (slot.index < first || slot.index >= end) slot.index = kUnused;

  const Rect area = View().content->rect();
  const Vec2 size = cell->size();
  for (int index = first; index < end; ++index) {
    // A cell that stays in view is neither moved nor filled again.
    if (CellAt(index)) continue;
    Slot& slot = FreeSlot();
    slot.index = index;
    Node& item = *slot.node;
    const int row = index / columns;
    const Vec2 center(
        area.center().x + (float(index % columns) - float(columns - 1) / 2) * (size.x + spacing.x),
        area.max.y - padding - float(row) * RowPitch() - size.y / 2);
    item.name = cell->name + std::to_string(index);
    item.SetLocalPosition(center + size * (item.pivot - Vec2(0.5, 0.5)));
    item.SetActive(true);
    fill_(item, index);
  }
  // Hiding waits until the end, so a cell reused in this pass is not switched off and on.
  for (const Slot& slot : slots_)
    if (slot.index == kUnused) slot.node->SetActive(false);
}

}  // namespace engine

REGISTER_COMPONENT(engine::RecyclingList, engine::Component, cell, columns, spacing, padding);

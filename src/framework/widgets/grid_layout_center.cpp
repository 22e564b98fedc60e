/*
 * Keeps a list of items and places them in rows centred on x = 0, then sets its own height to fit.
 * Creation and AddItem only ask for a layout; Schedule merges those requests until Layout has run.
 * Layout reads the node's width when it runs, so SetWidth must come before the pending pass to
 * shape it.
 */
#include "framework/widgets/grid_layout_center.h"

#include "engine/scene/register.h"

void GridLayoutCenter::OnCreate() {
  Node* content = node().Find("Content");
  tfContent = content ? *content : node();
  for (Node* child : tfContent->Children()) items.emplace_back(*child);
  if (!items.empty()) Schedule();
}

void GridLayoutCenter::AddItem(AnyNode tf) {
  items.emplace_back(*tf);
  tf->SetParent(*tfContent, false);
  Schedule();
}

void GridLayoutCenter::Clear() {
  for (const Ref<Node>& item : items)
    if (item) item->Destroy();
  items.clear();
}

void GridLayoutCenter::Schedule() {
  if (std::exchange(bRefresh, true)) return;
  After(0, Owned(&GridLayoutCenter::Layout));
}

void GridLayoutCenter::Layout() {
  std::erase_if(items, [](const Ref<Node>& item) { return !item; });
  const float width = node().size().x, s = spacing.x, t = spacing.y;
  std::vector<Node*> row;
  float a = 0, top = 0, tallest = 0;
  // `a` counts one spacing per item, so the row's true width is a - s. Two items 100 wide with
  // spacing 10 give a = 220: they go to x = -105 and x = 5.
  const auto close = [&] {
    float x = -(a - s) / 2;
    for (Node* item : row) {
      item->anchoredPosition = {x, top - t / 2};
      x += item->size().x + s;
    }
  };
  for (const Ref<Node>& item : items) {
    const Vec2 size = item->size();
    tallest = std::max(tallest, size.y + t);
    if (a + size.x + s <= width + s) {
      row.push_back(item.get());
      a += size.x + s;
      continue;
    }
    close();
    top -= tallest;
    row = {item.get()};
    a = size.x + s;
  }
  close();
  float last = 0;
  for (const Node* item : row) last = std::max(last, item->size().y + t);
  node().SetSize({width, -(top - last)});
  bRefresh = false;
}

void GridLayoutCenter::SetWidth(int maxColumn) {
  const int n = static_cast<int>(items.size());
  if (n > 2 * maxColumn || n < 1) return;
  int columns = maxColumn;
  // With maxColumn 4, five items leave a second row of one and get 3 columns, while seven leave a
  // row of three and keep 4.
  if (n % maxColumn != 0 && (n < maxColumn || n - maxColumn < maxColumn - 1)) {
    columns = maxColumn - 1;
    spacing.x += 25;
  }
  node().SetSize({items[0]->size().x * columns + spacing.x * (columns - 1), node().size().y});
}

REGISTER_COMPONENT(GridLayoutCenter, Component, spacing);

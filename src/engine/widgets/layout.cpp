/*
 * Sorts the active children into rows, measures them, and then places them from the top left.
 * Measuring comes first because both the fitted node size and the alignment depend on the total
 * length. Alignment and padding act along the direction in which the content grows; across it, the
 * content is centred.
 */
#include "engine/widgets/layout.h"

#include "engine/draw/text.h"
#include "engine/scene/register.h"

namespace engine {

// Only the length along the direction changes, rounded up so that the box is not shorter than the
// text.
void Layout::FitText(Node& child) const {
  auto* text = child.Get<Text>();
  if (!text) return;
  const Vec2 wanted = text->PreferredSize();
  child.SetSize(direction == Direction::Row ? Vec2(std::ceil(wanted.x), child.size().y)
                                            : Vec2(child.size().x, std::ceil(wanted.y)));
}

void Layout::Arrange() {
  // A column is a grid with one child in each row.
  struct Row {
    std::vector<Node*> children;
    Vec2 size;
  };
  const size_t perRow = direction == Direction::Column ? 1 : columns;
  std::vector<Row> rows;
  for (Node* child : node().Children()) {
    if (!child->active()) continue;
    if (fitTexts) FitText(*child);
    // A new row gets its first child at once, so a perRow of 0 never matches and everything stays
    // in one row.
    if (rows.empty() || rows.back().children.size() == perRow)
      rows.push_back({{}, {-spacing.x, 0}});
    Row& row = rows.back();
    row.children.push_back(child);
    row.size = {row.size.x + spacing.x + child->size().x, std::max(row.size.y, child->size().y)};
  }
  float height = rows.empty() ? 0 : -spacing.y;
  for (const Row& row : rows) height += row.size.y + spacing.y;

  const bool runsDown = perRow > 0;
  if (fit && runsDown) node().SetSize({node().size().x, height + 2 * padding});
  if (fit && !runsDown)
    node().SetSize({(rows.empty() ? 0 : rows[0].size.x) + 2 * padding, node().size().y});

  // Read after the fitting above, so that it reflects the new size.
  const Rect area = node().rect().Grown(runsDown ? Vec2(0, -padding) : Vec2(-padding, 0));
  const float lead = align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
  float y = area.max.y - (area.height() - height) * (runsDown ? lead : 0.5f);
  for (const Row& row : rows) {
    // A short last row of a grid lines up with the first unless the grid is centred.
    const float width =
        runsDown && perRow > 1 && align != Align::Center ? rows[0].size.x : row.size.x;
    float x = area.min.x + (area.width() - width) * (runsDown ? 0.5f : lead);
    for (Node* child : row.children) {
      const Vec2 size = child->size();
      // Centres the child within the row's height, then moves from its lower left corner to its
      // pivot. In a row 80 high, a child 40 high spans y - 60 to y - 20.
      child->SetLocalPosition(Vec2(x, y - (row.size.y + size.y) / 2) + size * child->pivot);
      x += size.x + spacing.x;
    }
    y -= row.size.y + spacing.y;
  }
}

}  // namespace engine

REGISTER_COMPONENT(engine::Layout, engine::Component, direction, align, spacing, padding, columns,
                   fit, fitTexts);

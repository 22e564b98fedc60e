#include "engine/draw/font.h"
#include "engine/draw/text.h"
#include "engine/scene/stage.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "support/game_test.h"

namespace {

using Type = WindowEvent::Type;

class EngineWidgets : public GameTest {
 protected:
  void Send(Type type, Vec2 world, float wheel = 0) {
    const Vec2 at = Stage::Get().worldToPixels() * world;
    driver.app().Handle({.type = type, .x = at.x, .y = at.y, .wheel = wheel});
    Step();
  }
  /// A finger pressed at `from` and moved by `by` in a few steps, then lifted or not.
  void Drag(Vec2 from, Vec2 by, bool lift = true) {
    Send(Type::PointerDown, from);
    for (int step = 1; step <= 5; ++step) Send(Type::PointerMove, from + by * (float(step) / 5));
    if (lift) Send(Type::PointerUp, from + by);
  }
};

// A view of 400 by 400 units in the middle of the screen, over content that hangs from its top.
std::string ScrollFixture(float contentHeight) {
  return fmt::format(R"({{
    "size": [400, 400], "ScrollView": {{"content": "Content", "thumb": "Bar/Thumb"}},
    "children": {{
      "Content": {{"anchor": [0, 1, 1, 1], "pivot": "top", "size": [0, {}]}},
      "Bar": {{"anchor": [1, 0, 1, 1], "size": [10, 0], "children": {{"Thumb": {{}}}}}}
    }}
  }})",
                     contentHeight);
}

Vec2 Center(const Node& node) { return node.WorldBounds().center(); }

}  // namespace

TEST_F(EngineWidgets, LayoutPlacesActiveChildrenInARowAColumnOrAGrid) {
  struct Case {
    const char* layout;
    std::vector<Vec2> sizes;
    std::vector<Vec2> centers;
    Vec2 fitted;
  };
  const Case cases[] = {
      {R"("direction": "Row", "spacing": [10, 0])",
       {{100, 40}, {50, 80}, {100, 40}},
       {{-85, 0}, {0, 0}, {85, 0}},
       {400, 200}},
      {R"("direction": "Row", "align": "Start", "padding": 20, "fit": true, "spacing": [10, 0])",
       {{100, 40}, {50, 80}},
       {{-30, 0}, {55, 0}},
       {200, 200}},
      {R"("direction": "Column", "align": "Start", "padding": 10, "fit": true, "spacing": [0, 5])",
       {{100, 40}, {60, 80}, {100, 40}},
       {{0, 65}, {0, 0}, {0, -65}},
       {400, 190}},
      // A short last row lines up with the first, or is centred with the grid.
      {R"("direction": "Row", "columns": 2, "align": "Start", "spacing": [10, 10])",
       {{100, 50}, {100, 50}, {100, 50}},
       {{-55, 75}, {55, 75}, {-55, 15}},
       {400, 200}},
      {R"("direction": "Row", "columns": 2, "spacing": [10, 10])",
       {{100, 50}, {100, 50}, {100, 50}},
       {{-55, 30}, {55, 30}, {0, -30}},
       {400, 200}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.layout);
    Node& box = Build(fmt::format(R"({{"size": [400, 200], "Layout": {{{}}}}})", test.layout));
    std::vector<Node*> placed;
    for (const Vec2 size : test.sizes) {
      placed.push_back(&box.AddChild("Item"));
      placed.back()->sizeDelta = size;
      // An inactive child takes no place.
      box.AddChild("Hidden").SetActive(false);
    }
    Step();
    EXPECT_NEAR(box.size().x, test.fitted.x, 0.01f);
    EXPECT_NEAR(box.size().y, test.fitted.y, 0.01f);
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_NEAR(Center(*placed[i]).x, test.centers[i].x, 0.01f) << "child " << i;
      EXPECT_NEAR(Center(*placed[i]).y, test.centers[i].y, 0.01f) << "child " << i;
    }
    box.Destroy();
    Step();
  }
}

TEST_F(EngineWidgets, LayoutGivesTextsTheirLengthSoNeighboursDoNotOverlap) {
  Node& row = Build(R"({"size": [600, 60], "Layout": {"fitTexts": true, "spacing": [8, 0]},
                        "children": {"Coins": {"size": [10, 40], "Text": {"text": "12,345"}},
                                     "Icon": {"size": [40, 40]}}})");
  Step();
  Node& coins = row.At("Coins");
  EXPECT_NEAR(coins.size().x, std::ceil(coins.Require<Text>().PreferredSize().x), 0.01f);
  EXPECT_GT(coins.size().x, 60);
  EXPECT_NEAR(row.At("Icon").WorldBounds().min.x - coins.WorldBounds().max.x, 8, 0.01f);
}

TEST_F(EngineWidgets, AScrollViewStaysInItsRangeWhateverMovesIt) {
  Node& view = Build(ScrollFixture(1000));
  ScrollView& scroll = view.Require<ScrollView>();
  Step();
  EXPECT_FLOAT_EQ(scroll.MaxOffset(), 600);
  scroll.ScrollTo(800);
  EXPECT_FLOAT_EQ(scroll.Offset(), 600);
  scroll.ScrollTo(-50);
  EXPECT_FLOAT_EQ(scroll.Offset(), 0);

  Send(Type::Wheel, {0, 0}, -1);
  EXPECT_GT(scroll.Offset(), 0) << "the wheel turned towards the player scrolls down";
  Send(Type::Wheel, {0, 0}, 20);
  EXPECT_FLOAT_EQ(scroll.Offset(), 0);

  // Pulled past its end, it follows the finger less, and springs back once let go.
  scroll.ScrollTo(600);
  Drag({0, -100}, {0, 150}, false);
  EXPECT_GT(scroll.Offset(), 600);
  EXPECT_LT(scroll.Offset(), 600 + 150 - 14);
  Send(Type::PointerUp, {0, 50});
  Wait(1.5);
  EXPECT_NEAR(scroll.Offset(), 600, 0.01f);

  // A fling goes on after the finger has left, then comes to rest within the range.
  scroll.ScrollTo(0);
  Drag({0, -150}, {0, 250});
  const float released = scroll.Offset();
  Step();
  EXPECT_GT(scroll.Offset(), released);
  Wait(3);
  EXPECT_GE(scroll.Offset(), -0.01f);
  EXPECT_LE(scroll.Offset(), 600.01f);
  const float rest = scroll.Offset();
  Step();
  EXPECT_EQ(scroll.Offset(), rest);
}

TEST_F(EngineWidgets, AScrollViewCentresAnItemAndItsThumbShowsWhereItIs) {
  Node& view = Build(ScrollFixture(1000));
  ScrollView& scroll = view.Require<ScrollView>();
  Node& item = view.At("Content").AddChild("Item");
  item.anchorMin = item.anchorMax = {0.5, 1};
  item.anchoredPosition = {0, -500};
  Step();
  scroll.CenterOn(item);
  EXPECT_NEAR(Center(item).y, Center(view).y, 0.01f);
  EXPECT_FLOAT_EQ(scroll.Offset(), 300);

  // The thumb is as long as the share shown, and at the top or the bottom of its track.
  Node& thumb = view.At("Bar/Thumb");
  scroll.ScrollTo(0);
  Step();
  EXPECT_NEAR(thumb.size().y, 400 * 400 / 1000.0f, 0.01f);
  EXPECT_NEAR(thumb.WorldBounds().max.y, view.WorldBounds().max.y, 0.01f);
  scroll.ScrollTo(600);
  Step();
  EXPECT_NEAR(thumb.WorldBounds().min.y, view.WorldBounds().min.y, 0.01f);

  // Content that fits needs no thumb, and cannot be scrolled.
  view.At("Content").sizeDelta.y = 300;
  scroll.ScrollTo(100);
  Step();
  EXPECT_FALSE(thumb.active());
  EXPECT_FLOAT_EQ(scroll.Offset(), 0);
}

TEST_F(EngineWidgets, ARecyclingListKeepsOnlyTheCellsInViewEachAtItsPlace) {
  Node& view = Build(ScrollFixture(0));
  Node& cell = view.At("Content").AddChild("Cell");
  cell.anchorMin = cell.anchorMax = cell.pivot = {0.5, 1};
  cell.sizeDelta = {300, 90};
  RecyclingList& list = view.Add<RecyclingList>();
  list.cell = cell;
  list.spacing = {0, 10};
  list.padding = 5;
  ScrollView& scroll = view.Require<ScrollView>();
  std::map<Node*, int> shown;
  list.Show(1000, [&](Node& filled, int index) { shown[&filled] = index; });
  Step();

  // Row i's top lies 5 + 100 i units below the content's top.
  const auto checkVisible = [&](const std::string& where) {
    SCOPED_TRACE(where);
    const float top = view.WorldBounds().max.y + scroll.Offset();
    int visible = 0;
    for (const auto& [node, index] : shown) {
      if (!node->active()) continue;
      ++visible;
      EXPECT_EQ(list.CellAt(index), node);
      EXPECT_NEAR(node->WorldBounds().max.y, top - 5 - 100.0f * float(index), 0.01f);
    }
    const int first = static_cast<int>((scroll.Offset() - 5) / 100);
    EXPECT_NE(list.CellAt(first), nullptr);
    EXPECT_NE(list.CellAt(static_cast<int>((scroll.Offset() + 395) / 100)), nullptr);
    EXPECT_EQ(list.CellAt(first - 1), nullptr);
    EXPECT_LE(visible, 6);
  };
  // A thousand rows of 100, less the spacing after the last, with the padding at both ends.
  EXPECT_FLOAT_EQ(scroll.MaxOffset(), 100'000 - 10 + 2 * 5 - 400);
  checkVisible("at the top");
  for (int step = 0; step < 40; ++step) {
    scroll.ScrollTo(scroll.Offset() + 37);
    Step();
  }
  checkVisible("scrolled a little at a time");
  list.ScrollTo(500, true);
  Step();
  EXPECT_NEAR(Center(*list.CellAt(500)).y, Center(view).y, 0.01f);
  checkVisible("jumped to the middle");
  EXPECT_LE(shown.size(), 7u) << "cells are reused, not made anew";

  // Fewer items: the offset falls back into the shorter range and the rest of the cells hide.
  list.Show(2, [&](Node& filled, int index) { shown[&filled] = index; });
  Step();
  EXPECT_FLOAT_EQ(scroll.Offset(), 0);
  int active = 0;
  for (const auto& [node, index] : shown) active += node->active();
  EXPECT_EQ(active, 2);
  EXPECT_FALSE(cell.active());
}

TEST_F(EngineWidgets, TextThatCannotFitIsCutShortOrBrokenWhereTheLanguageAllows) {
  Node& box = Build(R"({"size": [200, 40], "Text": {"text": "Bartholomew the Magnificent",
                                                    "size": 30, "minSize": 22, "ellipsis": true}})");
  Text& text = box.Require<Text>();
  EXPECT_FALSE(text.Overflows()) << "cut short with an ellipsis";
  EXPECT_LE(text.DrawnSize().x, 200.5f);

  // A box that grows again gives the text back its full size.
  box.sizeDelta = {800, 40};
  EXPECT_FALSE(text.Overflows());
  EXPECT_NEAR(text.DrawnSize().y, 30, 0.01f);

  // Six characters fit on a line, but a comma may not begin the next: the sixth goes with it.
  const float em = Font::Default().Advance(U'好') * 30;
  text.ellipsis = false;
  text.wrap = true;
  text.text = "你好你好你好，再见";
  box.sizeDelta = {6 * em + 2, 400};
  EXPECT_FALSE(text.Overflows());
  EXPECT_NEAR(text.DrawnSize().x, 5 * em, 1);
  EXPECT_NEAR(text.DrawnSize().y, 30 * 2.25f, 0.01f) << "two lines";
}

/*
 * Drives the touch, layout and paging widgets in a booted game. Pointer events go in through the
 * driver as window events, and the results are read from callbacks, node positions or a text.
 * Layout and paging need time to pass before their results are read, except where a method is
 * called directly.
 */
#include "engine/draw/text.h"
#include "framework/widgets/grid_layout_center.h"
#include "framework/widgets/mouse_touch_listening.h"
#include "framework/widgets/scroll_move_to_page.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using Type = WindowEvent::Type;

class Widgets : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
  }
  void Pointer(Type type, float x, float y, int finger = 0) {
    driver.Send({.type = type, .pointer = finger, .x = x, .y = y});
  }
};

TEST_F(Widgets, TouchesBecomePressesClicksMovesAndPinches) {
  MouseTouchListening& touch =
      Build(R"({"anchor": "fill", "MouseTouchListening": {}})").Require<MouseTouchListening>();
  std::vector<std::string> heard;
  touch.FunTouchOptDown.Add([&](Vec2) { heard.push_back("down"); });
  touch.FunTouchOptClick.Add([&](Vec2) { heard.push_back("click"); });
  touch.FunTouchOptMove.Add([&](Vec2) { heard.push_back("move"); });
  touch.FunTouchOptScale.Add(
      [&](Vec2, float closer) { heard.push_back(closer > 0 ? "closer" : "apart"); });
  Pointer(Type::PointerDown, 300, 600);
  Pointer(Type::PointerUp, 300, 600);
  // Released where it was pressed, the touch is a click; the 120 units of travel below make it a
  // drag.
  EXPECT_THAT(heard, ElementsAre("down", "click"));
  heard.clear();
  Pointer(Type::PointerDown, 300, 600);
  Pointer(Type::PointerMove, 360, 600);
  Pointer(Type::PointerMove, 420, 600);
  Pointer(Type::PointerUp, 420, 600);
  // Only the first and last event and a minimum are fixed, so the number of moves reported may
  // vary.
  EXPECT_GE(heard.size(), 2u);
  EXPECT_EQ(heard.front(), "down");
  EXPECT_EQ(heard.back(), "move") << "a drag is no click";
}

TEST_F(Widgets, RowsAreCentredAndWrap) {
  Node& grid = Build(R"({"size": [300, 10], "GridLayoutCenter": {"spacing": [10, 20]},
      "children": {"A": {"size": [100, 50]}, "B": {"size": [100, 50]}, "C": {"size": [100, 50]}}})");
  Wait(0.05);
  // A and B take 100 + 10 + 100 = 210 of the 300, and C would make it 320, so it wraps. Centred,
  // the row starts at -105 and B at -105 + 110 = 5.
  EXPECT_EQ(grid.At("A").anchoredPosition, Vec2(-105, -10));
  EXPECT_EQ(grid.At("B").anchoredPosition, Vec2(5, -10));
  // C is centred alone at -50, and lies 50 + 20 below the first row, at -80.
  EXPECT_EQ(grid.At("C").anchoredPosition, Vec2(-50, -80)) << "the last row on its own";
  // Two rows, the gap and 10 at either end: 10 + 50 + 20 + 50 + 10.
  EXPECT_EQ(grid.size().y, 140);
}

TEST_F(Widgets, WidthForTwoRows) {
  // Four columns need 4 * 100 + 3 * 10 = 430, which 4, 7 and 8 items get; 5 and 6 fit two rows of
  // three and get 370. Nine exceed two rows of four, so the width stays at its initial 1.
  for (const auto& [count, width] : std::vector<std::pair<int, float>>{
           {1, 370}, {3, 370}, {4, 430}, {5, 370}, {6, 370}, {7, 430}, {8, 430}, {9, 1}}) {
    Node& grid = Build(R"({"size": [1, 10], "GridLayoutCenter": {"spacing": [10, 0]}})");
    auto& layout = grid.Require<GridLayoutCenter>();
    for (int i = 0; i < count; ++i) {
      Node& item = grid.AddChild("Item");
      item.sizeDelta = {100, 40};
      layout.AddItem(item);
    }
    layout.SetWidth(4);
    EXPECT_EQ(grid.size().x, width) << count << " items";
    grid.Destroy();
  }
}

TEST_F(Widgets, PagesFollowSwipes) {
  // The pages lie 720 apart, so showing the second one moves their container to -720.
  Node& pager = Build(R"({"anchor": "fill", "ScrollMoveToPage": {"_container": "Pages",
        "activeListItems": ["Pages/A", "Pages/B", "Pages/C"], "pageTex": "Number"},
      "children": {"Pages": {"children": {"A": {"pos": [0, 0]}, "B": {"pos": [720, 0]},
                                            "C": {"pos": [1440, 0]}}},
                   "Number": {"Text": {}}}})");
  // Drags in four equal steps, as from 500 over 450, 400 and 350 to 300, then gives the page a
  // second to settle before reading the number.
  const auto swipe = [&](float from, float to) {
    Pointer(Type::PointerDown, from, 600);
    for (int step = 1; step <= 4; ++step)
      Pointer(Type::PointerMove, from + (to - from) * step / 4, 600);
    Pointer(Type::PointerUp, to, 600);
    Wait(1);
    return pager.At("Number").Get<Text>()->text;
  };
  EXPECT_EQ(swipe(300, 500), "") << "nothing lies to the left of the start";
  // The number stays empty until the first swipe to the left, which arrives at page 1 and not 2.
  EXPECT_EQ(swipe(500, 300), "1/3");
  EXPECT_EQ(swipe(500, 300), "2/3");
  EXPECT_EQ(pager.At("Pages").localPosition().x, -720);
  EXPECT_EQ(swipe(500, 300), "3/3");
  // At the last page a further swipe changes nothing.
  EXPECT_EQ(swipe(500, 300), "3/3");
  EXPECT_EQ(swipe(300, 500), "2/3");
}

}  // namespace

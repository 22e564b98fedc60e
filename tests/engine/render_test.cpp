/*
 * Runs the renderer against a real window to check that an unchanged stage is not drawn again,
 * that a full board needs few batches, and that text shrinks, wraps and reports overflow as it
 * should.
 */
#include "engine/draw/image.h"
#include "engine/draw/renderer.h"
#include "engine/draw/text.h"
#include "engine/scene/stage.h"
#include "platform/window.h"
#include "support/game_test.h"

namespace {

class Drawing : public GameTest {
 protected:
  platform::Window window{platform::PixelSize{360, 640}};
  Renderer renderer{window.renderer()};

  // Runs one engine frame before building, and returns whether the renderer found anything new to
  // draw.
  bool Frame() {
    Step();
    return renderer.Build(Stage::Get());
  }
};

}  // namespace

TEST_F(Drawing, AStillScreenIsNotDrawnAgain) {
  Stage::Get().SetPixelSize({360, 640});
  Node& panel = Build(R"({"size": [300, 200], "Image": {"sprite": "Kit/panel_blue"},
                          "children": {"Title": {"size": [280, 60], "Text": {"text": "Level 27"}}}})");
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
  // The change sits in a child's component and the next one in the panel's own position. Either
  // must be noticed without being announced by the caller.
  panel.At("Title").Require<Text>().text = "Level 28";
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Frame());
  panel.anchoredPosition.x += 1;
  EXPECT_TRUE(Frame());
}

TEST_F(Drawing, PicturesAndGlyphsShareTexturesSoABoardTakesFewDrawCalls) {
  Node& board = Build(R"({"size": [700, 900]})");
  for (int i = 0; i < 140; ++i) {
    Node& tile = board.AddChild("Tile");
    // Ten columns and fourteen rows: tile 139 is in row 13, column 9, at (276, 402).
    const int row = i / 10, column = i % 10;
    tile.anchoredPosition = {float(column) * 64 - 300, float(row) * 64 - 430};
    tile.sizeDelta = {60, 60};
    tile.Add<Image>().sprite = Sprite::Load(i % 2 ? "Kit/card_cream" : "Kit/button_cream");
    Node& icon = tile.AddChild("Icon");
    icon.sizeDelta = {40, 40};
    icon.Add<Image>().sprite = Sprite::Load("Kit/coin");
    Node& label = tile.AddChild("Label");
    label.sizeDelta = {60, 30};
    label.Add<Text>().text = std::to_string(i);
  }
  Frame();
  // Each of the 140 tiles brings two pictures and a label, 420 items in all. Three batches suffice
  // only if pictures and glyphs that follow each other share a texture.
  EXPECT_LE(renderer.frame().batches.size(), 3u);
}

TEST_F(Drawing, TextShrinksToFitAndSaysWhenItCannot) {
  Node& box = Build(R"({"size": [200, 40], "Text": {"text": "A rather long title", "size": 40,
                                                    "minSize": 22}})");
  Text& text = box.Require<Text>();
  EXPECT_FALSE(text.Overflows());
  // The extra half unit leaves room for rounding in the measured size.
  EXPECT_LE(text.DrawnSize().x, 200.5f);
  EXPECT_LT(text.DrawnSize().y, 40.5f);

  text.text = "A title far too long to fit even at the smallest size";
  EXPECT_TRUE(text.Overflows());

  text.wrap = true;
  box.sizeDelta = {200, 200};
  text.size = 30;
  EXPECT_FALSE(text.Overflows()) << "it wraps onto more lines";
  // 60 is twice the font size, so a single line cannot be this tall.
  EXPECT_GT(text.DrawnSize().y, 60);
}

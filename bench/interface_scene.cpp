// A busy screen of the kind the game shows: a board of tiles with icons and labels, drifting
// sparkles and a header, 1,000 nodes in all, 300 of them animated.

#include "bench.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"

namespace {

using namespace engine;

constexpr int kNodes = 1000;
constexpr int kColumns = 10;
constexpr int kRows = 14;

Node& Picture(Node& parent, const std::string& name, const char* sprite, Vec2 position, Vec2 size) {
  Node& node = parent.AddChild(name);
  node.anchoredPosition = position;
  node.sizeDelta = size;
  node.Add<Image>().sprite = Sprite::Load(sprite);
  return node;
}

Node& Label(Node& parent, const std::string& text, Vec2 position, float size) {
  Node& node = parent.AddChild("Label");
  node.anchoredPosition = position;
  // The box is sized from the font alone, not from the text: size 22 gives 88 x 30.8.
  node.sizeDelta = {size * 4, size * 1.4f};
  Text& label = node.Add<Text>();
  label.text = text;
  label.size = size;
  label.outline = 3;
  return node;
}

// The board and header give 427 nodes: 7 for the screen, its background, the header with its three
// children and the board, and 3 for each of 140 tiles. Sparkles add the other 573. The tweens are
// 140 scales, 20 fades and 140 moves.
void BuildInterface(Node& root) {
  Node& screen = root.AddChild("Screen");
  screen.FillParent();
  Picture(screen, "Background", "Backgrounds/meadow", {}, {720, 1280}).SetAsFirstSibling();
  Node& header = Picture(screen, "Header", "Kit/panel_blue", {0, 560}, {680, 140});
  Label(header, "Level 27", {-150, 20}, 44);
  Label(header, "Score 214", {-150, -30}, 28);
  Picture(header, "Bar", "Kit/bar_green", {150, 0}, {260, 40});

  Node& board = Picture(screen, "Board", "Kit/panel_plum", {0, -40}, {680, 960});
  int tile = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column, ++tile) {
      // Centres the grid on the board: the columns run from -288 to 288 and the rows from 416 down
      // to -416, 64 apart, which leaves 4 between tiles of 60.
      const Vec2 at((float(column) - (kColumns - 1) / 2.0f) * 64,
                    ((kRows - 1) / 2.0f - float(row)) * 64);
      Node& cell = Picture(board, "Tile" + std::to_string(tile), "Kit/card_cream", at, {60, 60});
      Node& icon = Picture(cell, "Icon", "Kit/coin", {}, {44, 44});
      Label(cell, std::to_string(tile % 9 + 1), {18, -18}, 22);
      // The durations run from 0.6 to 0.79 s, so neighbouring icons drift out of step.
      Tween::Scale(icon, 1.15f, 0.6 + 0.01 * (tile % 20))
          .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
      if (tile % 7 == 0) Tween::Fade(cell, 0.6f, 0.8).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
    }
  }

  // Sparkles fill the rest; some of them drift.
  for (int i = 0; Stage::Get().CountNodes() < kNodes + 2; ++i) {
    // Scatters the dots without a random source, so that each run draws the same screen: dot 20
    // lands at (-310, -40).
    const Vec2 at(float(i * 37 % 700) - 350, float(i * 91 % 1240) - 620);
    Node& dot = Picture(screen, "Sparkle", "Kit/dot", at, {14, 14});
    if (i < 140)
      Tween::LocalMove(dot, at + Vec2(0, 40), 1.2).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
  }
}

}  // namespace

BENCH_SCENE("1,000 nodes, 300 tweens", BuildInterface);

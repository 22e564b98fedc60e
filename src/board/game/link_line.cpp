/*
 * Sets the place and size of each piece of a drawn link from its end points, so one template
 * serves any length, then scales it up from zero.
 */
#include "board/game/link_line.h"

#include <utility>

namespace GameScene {
namespace {

constexpr float kLineWidth = 24;

void GrowIn(Node& piece) {
  piece.SetActive(true);
  piece.scale = {0, 0};
  Tween::Scale(piece, 1, 0.06);
}

}  // namespace

void LayLine(Node& piece, Vec2 p1, Vec2 p2) {
  if (IsHorizontal(p1, p2)) {
    if (p2.x < p1.x) std::swap(p1, p2);
    piece.pivot = {0, 0.5f};
    piece.SetLocalPosition({p1.x - kLineWidth / 2, p1.y});
    // Points at x 0 and 100 give a piece from -12 to 112, 124 long.
    piece.SetSize({p2.x - p1.x + kLineWidth, kLineWidth});
  } else {
    if (p2.y < p1.y) std::swap(p1, p2);
    piece.pivot = {0.5f, 0};
    piece.SetLocalPosition(p1);
    // From y 0 to 100 the piece is 112 long.
    piece.SetSize({kLineWidth, p2.y - p1.y + kLineWidth / 2});
  }
  GrowIn(piece);
}

void LayJoint(Node& piece, Vec2 p, float size) {
  piece.pivot = {0.5f, 0.5f};
  piece.SetLocalPosition(p);
  piece.SetSize({size, size});
  GrowIn(piece);
}

}  // namespace GameScene

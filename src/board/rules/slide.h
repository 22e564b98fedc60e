#pragma once

#include <vector>

#include "board/rules/board.h"

namespace linkboard {

/// The side toward which tiles slide; "up" is toward row 0.
enum class Side { Up, Down, Left, Right };

/// The sides that a layer lets its tiles slide toward.
struct Sides {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;

  bool Any() const { return up || down || left || right; }
  bool Has(Side side) const;
};

/// The judge's counters of one layer, which decide when tiles start to slide.
struct LinkCounters {
  int nMoveNum = 0;     ///< links left before tiles slide
  int nResidueNum = 0;  ///< tiles left, as the slide rule counts them
  int nEliminate = 0;   ///< links made

  /// One more removed pair.
  void ModifyEliminateCount(int link_num);
  /// Counts a link; true when the tiles slide after it.
  bool CountLink(int link_num, int nomove_num, const Sides& sides);
};

/// Every column (for up and down) or row packs its tiles toward `side`, as far as the next cell
/// that stops a slide. A tile moves into any cell that neither holds a tile nor is a Block or
/// Event cell, and that cell takes the tile's place. Appends the exchanges to `moves`; true when
/// a tile moved.
bool SlideToward(Board& board, Side side, std::vector<Move>& moves);

/// A sliding link: the sides in `order` are tried until one that the layer allows moves a tile.
std::vector<Move> Slide(Board& board, const std::vector<Side>& order, const Sides& sides);

}  // namespace linkboard

#pragma once

#include <vector>

#include "board/rules/board.h"
#include "board/rules/random_list.h"

namespace linkboard {

/// How a dead-board shuffle ended.
enum class RefreshOutcome {
  TooFew,  ///< fewer than two tiles: nothing to shuffle
  Solved,  ///< some pair can be linked now
  Stuck,   ///< no rearrangement found a pair within the bounded passes
};

struct RefreshResult {
  RefreshOutcome outcome = RefreshOutcome::TooFew;
  /// Every cell that stands elsewhere now, tiles and empty cells alike.
  std::vector<Move> moves;
};

/// The dead-board shuffle. Tiles exchange places with tiles, or, on an outline with Block or
/// InvisibleBarriers cells and at most six tiles left, with any cell that does not stop a slide.
/// Passes repeat until a pair can be linked; when the first way runs out of passes, the second
/// is tried. `has_block` tells whether the outline has Block or InvisibleBarriers cells.
RefreshResult RefreshBoard(Board& board, bool has_block, Random& random);

}  // namespace linkboard

#pragma once

#include <vector>

#include "board/rules/board.h"

namespace PathFind {

using linkboard::Loc;

/// Routes between two board cells over free cells, four neighbours a step. The cells are served
/// first in, first out, so a route has the fewest cells; a cost of 10 a step plus 1 or 2 a turn
/// only picks among equally short ones, ties going to the neighbour found first (left, up,
/// down, right). One instance keeps its buffers between searches.
class AStar final {
 public:
  static AStar& I();

  /// A route on the board enlarged by a ring of one cell, which is always free, as are `start`
  /// and `end`; other cells are free when they do not block a link. From `end` back to
  /// `start`, both included, in board coordinates; empty when there is none.
  std::vector<Loc> GetPath(const linkboard::Board& board, Loc start, Loc end);
  /// The same inside the board only.
  std::vector<Loc> GetPathNoBoundary(const linkboard::Board& board, Loc start, Loc end);

 private:
  struct Grid {
    int g = 0;  ///< the best cost so far; 0 until reached
    int parent = -1;
    unsigned char list = 0;  ///< 0 not found, 1 open, 2 closed
  };

  template <class IsSlotEmty>
  std::vector<Loc> _get_path(int width, int height, IsSlotEmty is_slot_emty, Loc start, Loc end,
                             Loc off);

  std::vector<Grid> grids_;
  std::vector<int> open_list_;
};

}  // namespace PathFind

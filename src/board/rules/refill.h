#pragma once

#include <vector>

#include "board/rules/board.h"
#include "board/rules/random_list.h"

namespace linkboard {

/// The refill's target cells: no tile and neither Block nor Event, in row order.
std::vector<int> EmptyCells(const Board& board);

/// Puts at most `max_kinds` new kinds of `atlas_kinds` on the board, each on `link_num` random
/// empty cells, never more than the empty cells allow. Each new tile is covered with chance 1/2
/// while the layer may add covers. Returns the cells filled, in the order they were filled.
std::vector<int> Refill(Board& board, const std::vector<int>& atlas_kinds, int max_kinds,
                        int link_num, Random& random);

}  // namespace linkboard

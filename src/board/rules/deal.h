#pragma once

#include <vector>

#include "board/rules/board.h"
#include "board/rules/random_list.h"

namespace linkboard {

/// The kinds for `all_count` pairs, from the kinds that the layer's atlas offers this time: the
/// distinct kinds in random order, then a shuffled pool with each of them `repeat` - 1 more times
/// (a repeat below 2 counts as 2), padded with random repeats or cut to `all_count` entries.
std::vector<int> KindPool(std::vector<int> atlas_kinds, int repeat, int all_count, Random& random);

/// `KindPool` written `link_num` times over, so that every kind falls on whole pairs.
std::vector<int> DealKinds(const std::vector<int>& atlas_kinds, int repeat, int count, int link_num,
                           Random& random);

/// The random deal: shuffles `kinds` onto the cells that take a tile, again until some pair can
/// be linked, a bounded number of times. A cell beyond the end of `kinds` stays empty. Returns
/// whether the board has a linkable pair.
bool DealRandom(Board& board, std::vector<int> kinds, Random& random);

/// A fixed layout, one code per cell in row order: 0 leaves the cell as it is, -1 makes a Block,
/// -2 an InvisibleBarriers and -3 an Event cell, any other code is a tile of kind
/// `atlas_id` x 100 + code (with `atlas_id` 0 the codes are whole kinds). `bottoms` gives plates,
/// and a 4 in `blindfolds` covers the tile; either may be empty. Looks for no pair.
void DealFixed(Board& board, int atlas_id, const std::vector<int>& codes,
               const std::vector<int>& bottoms = {}, const std::vector<int>& blindfolds = {});

}  // namespace linkboard

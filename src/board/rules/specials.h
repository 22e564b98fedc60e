#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "board/rules/board.h"
#include "board/rules/random_list.h"

namespace linkboard {

/// Ends the live bomb and, while bombs are still to come, lights the next one on a random tile
/// that carries no prop. Returns its cell, or -1 when none was lit.
int NextBoom(Board& board, Random& random);
/// The live bomb goes out; the bombs still to come stay.
void ClearBoom(Board& board);

/// The covers of the deal: up to the layer's cover count, on random tiles.
void CoverAtDeal(Board& board, int blindfold, Random& random);

/// The hammer tiles of the deal: `props` [0, 1, n] marks n random tiles that carry no bomb.
void HammersAtDeal(Board& board, const std::vector<int>& props, Random& random);
/// `props` [1, 1, ...]: one more hammer tile on a random tile without bomb or prop. Returns its
/// cell, or -1.
int NextHammer(Board& board, const std::vector<int>& props, Random& random);

/// What a hammer strikes: the first two tiles of the first kind, from a random start in the kind
/// map, that still has two. Takes both off the books. None when no kind has two tiles.
std::optional<std::pair<int, int>> HammerPair(Board& board, Random& random);

/// The bomb remover's pair: the bomb tile and the first other tile of its kind.
std::optional<std::pair<int, int>> MagicStickPair(const Board& board);

/// The theme swap's new atlas: a random row, never the last, whose first pack differs from the
/// current one. `first_packs` holds each row's first pack. None when no row qualifies.
std::optional<int> ChooseThemeRow(const std::vector<int>& first_packs, int current_pack,
                                  Random& random);
/// Gives every kind on the board one of `new_kinds` (the new atlas's kinds in order), at random;
/// when there are more kinds on the board, some new kinds are used twice. Returns the cells
/// whose picture changed.
std::vector<int> SwapTheme(Board& board, std::vector<int> new_kinds, Random& random);

}  // namespace linkboard

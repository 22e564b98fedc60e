#pragma once

#include <optional>

#include "board/rules/board.h"
#include "board/rules/link_rule.h"

namespace linkboard {

/// Two tiles that can be linked, by grid index, and the corners of their path.
struct HintPair {
  int a = 0;
  int b = 0;
  Corners corners;
};

/// The first linkable pair: kinds in the order the kind map gained them, tiles in list order.
/// It is the hint, and none means a dead board.
std::optional<HintPair> FindHintPair(const Board& board);

/// Some kind has two tiles on the board, so a rearrangement could make a pair.
bool AnyKindTwice(const Board& board);

}  // namespace linkboard

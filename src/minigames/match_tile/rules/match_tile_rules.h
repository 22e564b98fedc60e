#pragma once

#include <vector>

#include "platform/random.h"

namespace GameMatchTile {

/// A tile shows its value plainly, or as a sum of two numbers.
enum class SlotType : int { Value = 0, Expressions = 1 };

struct LevelData {
  int time = 0;  ///< seconds
  int size = 0;  ///< cell side in layout units
  int row = 0;   ///< columns
  int col = 0;   ///< rows
};

/// The tile values' lowest and highest ceiling; the ceiling rises by this after each victory.
constexpr int kDifficultyMin = 20;
constexpr int kDifficultyMax = 99;
constexpr int kDifficultyStep = 20;

/// A new board that fits an area of `width` x `height`; always an even number of tiles.
LevelData CreateLevel(float width, float height, int sizeSlotMax, platform::Random& random);

/// One entry per tile, shuffled: a value v > 0 is a plain number, -v the sum that matches it.
/// Each pair's value is drawn from 2 to `difficulty`, repeating once those run out. The stored
/// ceiling is read within its bounds, so a damaged one still deals a full board.
std::vector<int> DealValues(int pairs, int difficulty, platform::Random& random);

/// The first addend of the sum shown for `value`, from 1 to `value` - 1.
int FirstAddend(int value, platform::Random& random);

/// A tile may join a selection that begins with `first` when it has the same value and the other
/// form.
inline bool Matches(int firstValue, SlotType firstType, int value, SlotType type) {
  return firstValue == value && firstType != type;
}

/// The ceiling after a victory.
inline int RaisedDifficulty(int difficulty) {
  const int raised = difficulty + kDifficultyStep;
  return raised < kDifficultyMin   ? kDifficultyMin
         : raised > kDifficultyMax ? kDifficultyMax
                                   : raised;
}

}  // namespace GameMatchTile

/*
 * Chooses the board's dimensions and deals its values as matching plain and sum tiles.
 */
#include "minigames/match_tile/rules/match_tile_rules.h"

#include <algorithm>
#include <cmath>

#include "framework/util/list_extend.h"

namespace GameMatchTile {

LevelData CreateLevel(float width, float height, int sizeSlotMax, platform::Random& random) {
  LevelData level;
  level.row = random.Range(5, 8);
  // An even number of rows keeps the tile count even whatever the columns, so the tiles pair up: 5
  // x 6 gives 15 pairs and 150 seconds.
  level.col = 2 * random.Range(3, 7);
  level.time = level.row * level.col * 5;
  const int across = static_cast<int>(std::floor(width / static_cast<float>(level.row)));
  const int down = static_cast<int>(std::floor(height / static_cast<float>(level.col)));
  level.size = std::min({sizeSlotMax, across, down});
  return level;
}

std::vector<int> DealValues(int pairs, int difficulty, platform::Random& random) {
  std::vector<int> values;
  // Stops at 2, the smallest value that splits into two addends of at least 1. A ceiling of 20
  // gives 19 values: 15 pairs use 15 of them, while 42 pairs need 23 repeats.
  for (int v = std::clamp(difficulty, kDifficultyMin, kDifficultyMax); v >= 2; --v)
    values.push_back(v);
  ListExtend::SortR(values, random);
  if (static_cast<int>(values.size()) > pairs) values.resize(std::max(pairs, 0));
  while (!values.empty() && static_cast<int>(values.size()) < pairs)
    values.push_back(ListExtend::Random(values, random));
  std::vector<int> tiles = values;
  for (const int v : values) tiles.push_back(-v);
  ListExtend::SortR(tiles, random);
  return tiles;
}

int FirstAddend(int value, platform::Random& random) { return random.Range(1, value); }

}  // namespace GameMatchTile

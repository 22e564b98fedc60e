/*
 * Works out the layers, cell sizes and deals of the find-pairs game apart from its scene, with
 * chance coming in through the random source passed along.
 */
#include "minigames/find_same/rules/find_same_rules.h"

#include <algorithm>
#include <cmath>

#include "framework/util/list_extend.h"

namespace GameFindSame {
namespace {

// A [min, max] pair of the table; a short one reads as 1.
int DrawBetween(const std::vector<int>& range, platform::Random& random) {
  if (range.size() < 2) return range.empty() ? 1 : range[0];
  // Range leaves out its upper bound, hence the + 1: [2, 4] gives 2, 3 or 4.
  return random.Range(range[0], range[1] + 1);
}

}  // namespace

bool Layers::NextLayer(const LevelData& level, platform::Random& random) {
  // The first call takes the count from 0 to -1 and begins layer 0. If that draws 3 boards, the
  // next two calls return false and the third moves on.
  if (--nShapeCount > 0 || level.cfgs.empty()) return false;
  nLayerIndex = std::min(nLayerIndex + 1, static_cast<int>(level.cfgs.size()) - 1);
  const CfgData& cfg = level.cfgs[nLayerIndex];
  nShapeCount = DrawBetween(cfg.ayShape, random);
  return true;
}

int CellSize(const CfgData& cfg, float width, float height, int sizeSlotMax) {
  if (cfg.row <= 0 || cfg.col <= 0) return 0;
  const int across = static_cast<int>(std::floor(width / static_cast<float>(cfg.row)));
  const int down = static_cast<int>(std::floor(height / static_cast<float>(cfg.col)));
  return std::min({sizeSlotMax, across, down});
}

int DrawPairs(const CfgData& cfg, platform::Random& random) {
  return DrawBetween(cfg.ayEliminate, random);
}

std::vector<int> DealBoard(std::vector<int> kinds, int cells, int pairs, platform::Random& random) {
  std::vector<int> board;
  board.reserve(cells);
  // A pair goes in only when both tiles fit: 5 cells take at most 2 pairs.
  for (int i = 0; i < pairs && !kinds.empty() && static_cast<int>(board.size()) + 2 <= cells; ++i) {
    const int kind = ListExtend::PopR(kinds, random);
    board.insert(board.end(), 2, kind);
  }
  while (static_cast<int>(board.size()) < cells)
    board.push_back(kinds.empty() ? 0 : ListExtend::PopR(kinds, random));
  ListExtend::SortR(board, random);
  return board;
}

}  // namespace GameFindSame

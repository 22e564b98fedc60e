#pragma once

#include <vector>

#include "platform/random.h"
#include "platform/reflect.h"

namespace GameFindSame {

/// One layer of boards: their grid, how many boards it deals and how many pairs each holds.
struct CfgData {
  int row = 0;  ///< cells across
  int col = 0;  ///< cells down
  /// Boards dealt with this layer, [min, max], drawn when the layer begins.
  std::vector<int> ayShape{1, 1};
  /// Pairs on a board, [min, max], drawn for each board.
  std::vector<int> ayEliminate{1, 1};
  /// The cell side, worked out when the layer begins.
  int size = 0;
  RECORD(CfgData, row, col, ayShape, ayEliminate, size)
};

/// "Json/CfgFind/cfg_data": the layers in order, and one countdown for the whole game.
struct LevelData {
  std::vector<CfgData> cfgs;
  int time = 0;  ///< seconds; 0 gives no countdown
  RECORD(LevelData, cfgs, time)
};

/// Which layer is being dealt, and how many of its boards are still to come.
struct Layers {
  int nLayerIndex = -1;
  int nShapeCount = 0;

  /// Counts off one board. True when that began a new layer (the last one repeats for ever),
  /// whose grid must then be built.
  bool NextLayer(const LevelData& level, platform::Random& random);
  const CfgData& Current(const LevelData& level) const { return level.cfgs.at(nLayerIndex); }
};

/// The cell side that fits `cfg` into a board of `width` x `height`.
int CellSize(const CfgData& cfg, float width, float height, int sizeSlotMax);

/// Pairs for the next board, drawn from the layer's range.
int DrawPairs(const CfgData& cfg, platform::Random& random);

/// The kinds of one board in grid order: `pairs` kinds twice each, and one kind of its own for
/// every other cell, all drawn from `kinds` without repeats. When the kinds run out the
/// remaining cells stay empty (0), so a faulty table leaves holes rather than repeats.
std::vector<int> DealBoard(std::vector<int> kinds, int cells, int pairs, platform::Random& random);

}  // namespace GameFindSame

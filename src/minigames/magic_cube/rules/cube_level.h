#pragma once

#include <vector>

#include "platform/random.h"

namespace GameMagicCube {

/// A whole-number point of the block: a cell, or the block's extent.
struct Int3 {
  int x = 0;
  int y = 0;
  int z = 0;
  int operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  int& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  bool operator==(const Int3&) const = default;
};

/// The pictures that cubes bear: this id and the ones after it.
constexpr int kFirstCubeId = 2;
constexpr int kCubeIdCount = 91;

/// One game's block.
struct CfgData {
  int time = 0;    ///< seconds
  Int3 range;      ///< cells along x, y and z
  float size = 0;  ///< the edge of a cell in world units
  /// Subtracted from index x size to centre the block: (range - 1) x size / 2 on each axis.
  float center[3] = {0, 0, 0};
};

/// A new block. The first, free game is small; the cube count is always a multiple of three.
/// `width` and `height` are those of the area that the block must fit.
CfgData CreateLevel(bool freeOne, float width, float height, int sizeSlotMax,
                    platform::Random& random);

/// The picture of every cube in the block's order: each of `count` / 3 pictures three times,
/// shuffled. Beyond 91 triples, pictures serve several.
std::vector<int> CubeIds(int count, platform::Random& random);

}  // namespace GameMagicCube

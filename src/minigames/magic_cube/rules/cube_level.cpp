/*
 * Picks a block's dimensions, time limit and cell size, and deals its pictures in threes.
 */
#include "minigames/magic_cube/rules/cube_level.h"

#include <algorithm>
#include <cmath>

#include "framework/util/list_extend.h"

namespace GameMagicCube {

CfgData CreateLevel(bool freeOne, float width, float height, int sizeSlotMax,
                    platform::Random& random) {
  CfgData cfg;
  Int3& r = cfg.range;
  if (freeOne) {
    r = {random.Range(3, 5), random.Range(4, 6), 6};
  } else {
    r.x = random.Range(5, 7);
    r.y = random.Range(5, 7);
    const int face = r.x * r.y;
    // A face of 25 cells is not a multiple of three, so the depth has to be: 6 or 9. Faces of 30
    // or 36 leave it free, from 5 or 4 up to 10.
    r.z = face % 3 != 0 ? 3 * random.Range(2, 4) : random.Range(150 / face, 11);
  }
  cfg.time = r.x * r.y * r.z * 6;
  const int across = static_cast<int>(std::floor(width / static_cast<float>(r.x)));
  const int down = static_cast<int>(std::floor(height / static_cast<float>(std::max(r.y, r.z))));
  cfg.size = static_cast<float>(std::min({sizeSlotMax, across, down})) / 100.0f;
  for (int axis = 0; axis < 3; ++axis)
    cfg.center[axis] = (static_cast<float>(r[axis]) - 1.0f) * cfg.size * 0.5f;
  return cfg;
}

std::vector<int> CubeIds(int count, platform::Random& random) {
  const int triples = count / 3;
  std::vector<int> ids;
  for (int id = kFirstCubeId + kCubeIdCount - 1; id >= kFirstCubeId; --id) ids.push_back(id);
  ListExtend::SortR(ids, random);
  // 72 cubes need 24 pictures, so the shuffled list is cut to 24. 360 cubes need 120, so 29 more
  // are drawn from those already listed, and a repeated picture then covers six cubes or more.
  if (triples < static_cast<int>(ids.size())) ids.resize(std::max(triples, 0));
  while (static_cast<int>(ids.size()) < triples) ids.push_back(ListExtend::Random(ids, random));
  std::vector<int> all;
  for (int i = 0; i < 3; ++i) all.insert(all.end(), ids.begin(), ids.end());
  ListExtend::SortR(all, random);
  return all;
}

}  // namespace GameMagicCube

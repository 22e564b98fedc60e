/*
 * Keeps the block as an arrangement of cubes over cells and works out moves on it, without drawing
 * anything. Removal only flags a cube, so emptiness travels with the cube when Swap exchanges two
 * cells. Gather and Rearrange change the grid at once and return their exchanges, which must be
 * replayed in the order given to reach the same layout. Rearrange relies on EliminateCubes, and
 * through it on OptionalCubes, to tell when to stop.
 */
#include "minigames/magic_cube/rules/cube_grid.h"

#include <algorithm>
#include <numeric>

#include "framework/util/list_extend.h"

namespace GameMagicCube {
namespace {

// The axes that the middle and inner loops of a gathering walk, for each gathering axis.
constexpr int kMiddle[3] = {1, 0, 1};
constexpr int kInner[3] = {2, 2, 0};

// A shuffle nearly always exposes a triple at once; a block that never can must not hang.
constexpr int kShuffleRounds = 1000;

}  // namespace

// A short picture list is padded with 0 and a long one cut, so each cube has an id. From here on
// cubeAt_ and cellOf_ must stay inverse to each other.
CubeGrid::CubeGrid(Int3 range, std::vector<int> ids) : range_(range), ids_(std::move(ids)) {
  const int cells = range.x * range.y * range.z;
  ids_.resize(cells, 0);
  removed_.assign(cells, false);
  for (int i = 0; i < cells; ++i) {
    cellOf_.push_back(i);
    cubeAt_.push_back(i);
  }
}

// Undoes CellIndex: in a 4 x 5 x 6 block, index 33 gives x = 33 % 4 = 1, y = 8 % 5 = 3 and z = 33
// / 20 = 1.
Int3 CubeGrid::CellOf(int index) const {
  return {index % range_.x, index / range_.x % range_.y, index / (range_.x * range_.y)};
}

bool CubeGrid::Inside(Int3 c) const {
  return c.x >= 0 && c.x < range_.x && c.y >= 0 && c.y < range_.y && c.z >= 0 && c.z < range_.z;
}

int CubeGrid::LiveCount() const {
  return static_cast<int>(std::count(removed_.begin(), removed_.end(), false));
}

void CubeGrid::Swap(int cellA, int cellB) {
  std::swap(cubeAt_[cellA], cubeAt_[cellB]);
  cellOf_[cubeAt_[cellA]] = cellA;
  cellOf_[cubeAt_[cellB]] = cellB;
}

void CubeGrid::GatherLine(int axis, int layer, int middle, int inner, int anchor, int dir,
                          std::vector<CellSwap>& swaps, bool& moved) {
  Int3 at;
  at[axis] = layer;
  at[kMiddle[axis]] = middle;
  at[kInner[axis]] = inner;
  const int from = CellIndex(at);
  if (CellEmpty(from)) return;
  int target = -1;
  // Keeps the last empty cell before a live cube. With the anchor at 2 and a cube at 0, the cube
  // lands on 2 if 1 and 2 are empty, on 1 if 2 is live, and stays if 1 is live. `dir` must point
  // at the anchor, or the walk leaves the block.
  for (Int3 look = at; look[axis] != anchor;) {
    look[axis] += dir;
    if (!CellEmpty(CellIndex(look))) break;
    target = CellIndex(look);
  }
  if (target < 0) return;
  Swap(from, target);
  swaps.push_back({from, target});
  moved = true;
}

std::vector<CellSwap> CubeGrid::Gather(int axis) {
  const int n = range_[axis];
  const int low = n / 2;
  const int high = n % 2 == 0 ? low + 1 : low;
  std::vector<CellSwap> swaps;
  // Layers move toward their anchor; once a cube of a line has moved, the rest of that line
  // waits for the next pass.
  auto pass = [&](int layer, int anchor, int dir) {
    for (int m = range_[kMiddle[axis]] - 1; m >= 0; --m) {
      for (int i = range_[kInner[axis]] - 1; i >= 0; --i) {
        bool moved = false;
        GatherLine(axis, layer, m, i, anchor, dir, swaps, moved);
        if (moved) break;
      }
    }
  };
  // Layers nearest the anchor go first, so cells they vacate are open to the layers behind. With n
  // = 5 both anchors are 2: layers 1 and 0 move up, then 3 and 4 move down.
  for (int layer = low - 1; layer >= 0; --layer) pass(layer, low, 1);
  for (int layer = high + 1; layer < n; ++layer) pass(layer, high, -1);
  return swaps;
}

std::vector<std::vector<int>> CubeGrid::OptionalCubes() const {
  std::vector<int> order;                   // pictures, as first met
  std::vector<std::vector<int>> byPicture;  // parallel to order
  static constexpr Int3 kNeighbours[6] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                          {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
  for (int cell = 0; cell < CellCount(); ++cell) {
    const int cube = cubeAt_[cell];
    if (removed_[cube]) continue;
    const Int3 c = CellOf(cell);
    bool reachable = c.x == 0 || c.x == range_.x - 1 || c.y == 0 || c.y == range_.y - 1 ||
                     c.z == 0 || c.z == range_.z - 1;
    for (int k = 0; k < 6 && !reachable; ++k) {
      const Int3 n{c.x + kNeighbours[k].x, c.y + kNeighbours[k].y, c.z + kNeighbours[k].z};
      reachable = Inside(n) && CellEmpty(CellIndex(n));
    }
    if (!reachable) continue;
    const auto found = std::find(order.begin(), order.end(), ids_[cube]);
    if (found == order.end()) {
      order.push_back(ids_[cube]);
      byPicture.push_back({cube});
    } else {
      byPicture[found - order.begin()].push_back(cube);
    }
  }
  return byPicture;
}

std::vector<int> CubeGrid::EliminateCubes() const {
  for (const std::vector<int>& cubes : OptionalCubes())
    if (cubes.size() >= 3) return {cubes[0], cubes[1], cubes[2]};
  return {};
}

std::vector<CellSwap> CubeGrid::Rearrange(platform::Random& random) {
  std::vector<CellSwap> swaps;
  for (int round = 0; round < kShuffleRounds; ++round) {
    // Tested before shuffling, so a block that already has a triple comes back untouched.
    if (LiveCount() < 3 || !EliminateCubes().empty()) break;
    std::vector<int> cells(CellCount());
    std::iota(cells.begin(), cells.end(), 0);
    ListExtend::SortR(cells, random);
    // A cell is exchanged at most once per round; with an odd count, one is left out.
    while (cells.size() > 1) {
      const int a = ListExtend::PopR(cells, random);
      const int b = ListExtend::PopR(cells, random);
      Swap(a, b);
      swaps.push_back({a, b});
    }
  }
  return swaps;
}

}  // namespace GameMagicCube

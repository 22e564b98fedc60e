#include "minigames/klotski/rules/klotski_board.h"

#include <cstdlib>

#include "framework/util/list_extend.h"

namespace GameKlotski {
namespace {

// Left, right, up, down: the order in which the group test looks.
constexpr Cell kSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// A random deal needs only a few swaps; a board that can never be free of groups must not hang.
constexpr int kSwapTries = 4096;

}  // namespace

std::vector<int> Board::LinkOne(int root) const {
  const int kind = kinds_[root];
  if (kind == 0) return {};
  const Cell r = At(root);
  for (int d = 0; d < 4; ++d) {
    const Cell n{r.x + kSteps[d].x, r.y + kSteps[d].y};
    if (Kind(n) != kind) continue;
    for (int e = 0; e < 4; ++e) {
      if (kSteps[e].x == -kSteps[d].x && kSteps[e].y == -kSteps[d].y) continue;
      const Cell m{n.x + kSteps[e].x, n.y + kSteps[e].y};
      if (Kind(m) == kind) return {root, Index(n), Index(m)};
    }
    // The root may sit between two of its kind: the second one lies in a later direction.
    for (int e = d + 1; e < 4; ++e) {
      const Cell m{r.x + kSteps[e].x, r.y + kSteps[e].y};
      if (Kind(m) == kind) return {root, Index(n), Index(m)};
    }
  }
  return {};
}

void Board::RandomSwapSlot(int root, platform::Random& random) {
  for (int tries = 0; tries < kSwapTries; ++tries) {
    int other = random.Range(0, Size() - 1);
    if (other >= root) ++other;
    std::swap(kinds_[root], kinds_[other]);
    if (LinkOne(root).empty() && LinkOne(other).empty()) return;
    std::swap(kinds_[root], kinds_[other]);
  }
}

int Board::TripleCount() const {
  const int cells = Size();
  return cells % 3 == 0 ? cells / 3 - 1 : cells / 3;
}

void Board::Deal(std::vector<int> kinds, platform::Random& random) {
  if (static_cast<int>(kinds.size()) > TripleCount()) kinds.resize(TripleCount());
  std::vector<int> deal;
  for (int i = 0; i < 3; ++i) deal.insert(deal.end(), kinds.begin(), kinds.end());
  deal.resize(Size(), 0);
  ListExtend::SortR(deal, random);
  kinds_ = deal;
  for (int i = 0; i < Size(); ++i)
    if (!LinkOne(i).empty()) RandomSwapSlot(i, random);
}

Step Board::CheckStep(Cell from, Cell to) const {
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  if ((dx == 0 && dy == 0) || dx > 1 || dy > 1) return Step::None;
  if (dx == 1 && dy == 1 && (!Empty({to.x, from.y}) || !Empty({from.x, to.y})))
    return Step::Release;
  return Empty(to) ? Step::Append : Step::None;
}

}  // namespace GameKlotski

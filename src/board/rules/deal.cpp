/*
 * Fills a board with tiles, either from shuffled kinds or from a fixed layout. The random path
 * runs from KindPool through DealKinds, which repeats the pool for whole pairs, to DealRandom,
 * which redeals until FindHintPair succeeds.
 */
#include "board/rules/deal.h"

#include "board/rules/pair_search.h"

namespace linkboard {
namespace {

// A dealt board nearly always has a pair at once; an outline that can never have one must not
// keep the deal going.
constexpr int kDealPasses = 64;

}  // namespace

std::vector<int> KindPool(std::vector<int> atlas_kinds, int repeat, int all_count, Random& random) {
  std::vector<int> result = atlas_kinds;
  Shuffle(result, random);
  // With kinds {1, 2} and repeat 3, one pass makes this list four entries long, and the result
  // ends with six. The distinct kinds stay in front, so a cut drops repeats first.
  for (int i = 2; i < repeat; ++i)
    atlas_kinds.insert(atlas_kinds.end(), result.begin(), result.end());
  Shuffle(atlas_kinds, random);
  result.insert(result.end(), atlas_kinds.begin(), atlas_kinds.end());
  // Pick needs something to choose from, so an empty atlas ends here.
  if (result.empty()) return result;
  while (static_cast<int>(result.size()) < all_count) result.push_back(Pick(result, random));
  if (static_cast<int>(result.size()) > all_count) result.resize(std::max(all_count, 0));
  return result;
}

std::vector<int> DealKinds(const std::vector<int>& atlas_kinds, int repeat, int count, int link_num,
                           Random& random) {
  const std::vector<int> pool = KindPool(atlas_kinds, repeat, count, random);
  std::vector<int> kinds;
  for (int i = 0; i < link_num; ++i) kinds.insert(kinds.end(), pool.begin(), pool.end());
  return kinds;
}

bool DealRandom(Board& board, std::vector<int> kinds, Random& random) {
  for (int pass = 0; pass < kDealPasses; ++pass) {
    Shuffle(kinds, random);
    size_t next = 0;
    for (int i = 0; i < board.Size(); ++i) {
      const bool takes = !board[i].IsPlaced() && next < kinds.size();
      // Writing 0 also clears what an earlier pass left on the cell.
      board.SetKind(i, takes ? kinds[next++] : 0);
    }
    // FindHintPair reads the kind map, which SetKind does not update.
    board.RebuildKinds();
    if (FindHintPair(board)) return true;
  }
  // The last deal stays on the board even without a pair.
  return false;
}

void DealFixed(Board& board, int atlas_id, const std::vector<int>& codes,
               const std::vector<int>& bottoms, const std::vector<int>& blindfolds) {
  const int count = std::min(static_cast<int>(codes.size()), board.Size());
  for (int i = 0; i < count; ++i) {
    switch (codes[i]) {
      // Skips the plate and the cover as well.
      case 0: continue;
      case -1: board.SetType(i, SlotType::Block); break;
      case -2: board.SetType(i, SlotType::InvisibleBarriers); break;
      case -3: board.SetType(i, SlotType::Event); break;
      default: board.SetKind(i, atlas_id * 100 + codes[i]);
    }
    if (i < static_cast<int>(bottoms.size()) && bottoms[i] >= 0) board.SetBottom(i, bottoms[i]);
    // The cover comes after SetKind, which would switch bCover off again.
    if (i < static_cast<int>(blindfolds.size()) && blindfolds[i] == 4) board.SetCover(i, true);
  }
  board.RebuildKinds();
}

}  // namespace linkboard

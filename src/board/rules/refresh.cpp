#include "board/rules/refresh.h"

#include "board/rules/pair_search.h"

namespace linkboard {
namespace {

// Each pass ends with a full pair search; past this many passes a board is taken as stuck.
constexpr int kRefreshPasses = 64;

/// The ids of the cells that `keep` accepts.
template <class Keep>
std::vector<int> IdsWhere(const Board& board, Keep keep) {
  std::vector<int> ids;
  for (const Cell& cell : board.Cells()) {
    if (keep(cell)) ids.push_back(cell.nId);
  }
  return ids;
}

void SwapIds(Board& board, int a, int b) { board.Swap(board.IndexOfId(a), board.IndexOfId(b)); }

/// Tiles exchange places with random cells that do not stop a slide, empty ones too.
bool MovePasses(Board& board, const std::vector<int>& tiles, Random& random) {
  const std::vector<int> places = IdsWhere(board, [](const Cell& c) { return !c.IsMoveBlock(); });
  if (places.empty()) return false;
  for (int pass = 0; pass < kRefreshPasses; ++pass) {
    for (int tile : tiles) SwapIds(board, tile, Pick(places, random));
    if (FindHintPair(board)) return true;
  }
  return false;
}

/// Tiles exchange places with tiles: all of them in random pairs, or one pair on a small board.
bool SwapPasses(Board& board, const std::vector<int>& tiles, Random& random) {
  for (int pass = 0; pass < kRefreshPasses; ++pass) {
    std::vector<int> left = tiles;
    do {
      const int a = PopRFast(left, random);
      const int b = PopRFast(left, random);
      SwapIds(board, a, b);
    } while (tiles.size() >= 5 && left.size() > 1);
    if (FindHintPair(board)) return true;
  }
  return false;
}

}  // namespace

RefreshResult RefreshBoard(Board& board, bool has_block, Random& random) {
  const std::vector<int> tiles = IdsWhere(board, [](const Cell& c) { return c.HasTile(); });
  if (tiles.size() < 2) return {};
  std::vector<int> before(board.Size());
  for (const Cell& cell : board.Cells()) before[cell.nId] = board.IndexOfId(cell.nId);

  bool solved = false;
  // With no kind on two tiles no arrangement can link, so the passes are skipped.
  if (AnyKindTwice(board)) {
    if (has_block && tiles.size() <= 6) {
      solved = MovePasses(board, tiles, random);
    } else {
      solved = SwapPasses(board, tiles, random) || MovePasses(board, tiles, random);
    }
  }
  RefreshResult result{solved ? RefreshOutcome::Solved : RefreshOutcome::Stuck, {}};
  for (const Cell& cell : board.Cells()) {
    const int now = board.IndexOfId(cell.nId);
    if (now != before[cell.nId]) {
      result.moves.push_back({cell.nId, before[cell.nId], now, cell.HasTile()});
    }
  }
  return result;
}

}  // namespace linkboard

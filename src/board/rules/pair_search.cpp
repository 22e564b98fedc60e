/*
 * Searches the kind lists for tiles that can be linked now, or that could be after a
 * rearrangement.
 */
#include "board/rules/pair_search.h"

namespace linkboard {

std::optional<HintPair> FindHintPair(const Board& board) {
  // One grid serves the whole search, as the board does not change meanwhile.
  const LinkGrid grid(board);
  for (const Board::KindList& list : board.Kinds()) {
    const int count = static_cast<int>(list.ids.size());
    for (int i = 0; i + 1 < count; ++i) {
      // Lists hold ids, so each is mapped to the cell's present index.
      const int a = board.IndexOfId(list.ids[i]);
      if (!board[a].HasTile()) continue;
      for (int j = i + 1; j < count; ++j) {
        const int b = board.IndexOfId(list.ids[j]);
        if (!board[b].HasTile()) continue;
        if (std::optional<Corners> corners = grid.Link(board.LocOf(a), board.LocOf(b))) {
          return HintPair{a, b, *corners};
        }
      }
    }
  }
  return std::nullopt;
}

bool AnyKindTwice(const Board& board) {
  for (const Board::KindList& list : board.Kinds()) {
    int tiles = 0;
    // Adds 1 for each live tile; paths are not considered.
    for (int id : list.ids) tiles += board[board.IndexOfId(id)].HasTile();
    if (tiles >= 2) return true;
  }
  return false;
}

}  // namespace linkboard

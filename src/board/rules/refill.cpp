/*
 * Refilling lists the cells that can take a tile, works out how many kinds fit, and gives the
 * shuffled kinds to cells drawn at random. A drawn cell leaves the list, so none is filled twice.
 */
#include "board/rules/refill.h"

#include <algorithm>

#include "board/rules/deal.h"

namespace linkboard {

std::vector<int> EmptyCells(const Board& board) {
  std::vector<int> cells;
  for (int i = 0; i < board.Size(); ++i) {
    const Cell& cell = board[i];
    if (!cell.HasTile() && cell.kType != SlotType::Block && cell.kType != SlotType::Event) {
      cells.push_back(i);
    }
  }
  return cells;
}

std::vector<int> Refill(Board& board, const std::vector<int>& atlas_kinds, int max_kinds,
                        int link_num, Random& random) {
  std::vector<int> empty = EmptyCells(board);
  // Seven empty cells and a `link_num` of 2 allow at most 3 kinds; the floor of 1 avoids a
  // division by zero.
  const int kinds = std::min(max_kinds, static_cast<int>(empty.size()) / std::max(link_num, 1));
  std::vector<int> list = DealKinds(atlas_kinds, 1, kinds, link_num, random);
  Shuffle(list, random);
  std::vector<int> filled;
  for (int kind : list) {
    if (empty.empty()) break;
    const int cell = PopRFast(empty, random);
    // AddKind gets only the cell, so the kind is set first.
    board.SetKind(cell, kind);
    if (board.CanCover() && random.Range(0, 100) < 50) board.SetCover(cell, true);
    board.AddKind(cell);
    filled.push_back(cell);
  }
  return filled;
}

}  // namespace linkboard

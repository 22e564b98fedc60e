/*
 * After a link, the counters tell whether tiles slide, and the slide then exchanges cells on the
 * board while logging each exchange. `Slide` picks the side, `SlideToward` lists each row or
 * column starting at that side, and `PackLine` closes the gaps, so one packing routine serves all
 * four sides.
 */
#include "board/rules/slide.h"

#include <cstddef>

namespace linkboard {

bool Sides::Has(Side side) const {
  switch (side) {
    case Side::Up: return up;
    case Side::Down: return down;
    case Side::Left: return left;
    case Side::Right: return right;
  }
  return false;
}

void LinkCounters::ModifyEliminateCount(int link_num) {
  if (nResidueNum > 0) nResidueNum -= link_num;
  ++nEliminate;
}

bool LinkCounters::CountLink(int link_num, int nomove_num, const Sides& sides) {
  // The allowance falls before the test, so a `movenum` of m lets link m slide already.
  if (nMoveNum > 0) --nMoveNum;
  ModifyEliminateCount(link_num);
  // With a `nomove_num` of 4 and links of 2 tiles, a link that leaves 6 tiles can slide, one that
  // leaves 4 cannot.
  return nResidueNum > nomove_num && nMoveNum <= 0 && sides.Any();
}

namespace {

/// Packs one line of cells, given from the side the tiles move toward.
bool PackLine(Board& board, const std::vector<int>& line, std::vector<Move>& moves) {
  bool moved = false;
  const std::size_t count = line.size();
  // Targets are filled from the near side, which keeps the tiles in order: empty, A, empty, B
  // becomes A, B, empty, empty.
  for (std::size_t t = 0; t < count; ++t) {
    if (board[line[t]].IsBlock()) continue;
    for (std::size_t s = t + 1; s < count; ++s) {
      const Cell& source = board[line[s]];
      if (source.IsMoveBlock()) break;
      if (!source.HasTile()) continue;
      // Both records read the ids before the swap changes which cell stands where.
      moves.push_back({source.nId, line[s], line[t], true});
      moves.push_back({board[line[t]].nId, line[t], line[s], false});
      board.Swap(line[t], line[s]);
      moved = true;
      break;
    }
  }
  return moved;
}

}  // namespace

bool SlideToward(Board& board, Side side, std::vector<Move>& moves) {
  const bool vertical = side == Side::Up || side == Side::Down;
  const bool reversed = side == Side::Down || side == Side::Right;
  const int lines = vertical ? board.Columns() : board.Rows();
  const int length = vertical ? board.Rows() : board.Columns();
  bool moved = false;
  std::vector<int> line(length);
  for (int l = 0; l < lines; ++l) {
    for (int k = 0; k < length; ++k) {
      const int along = reversed ? length - 1 - k : k;
      line[k] = vertical ? board.Index({l, along}) : board.Index({along, l});
    }
    // With `|=` the remaining lines are still packed after one has moved.
    moved |= PackLine(board, line, moves);
  }
  return moved;
}

std::vector<Move> Slide(Board& board, const std::vector<Side>& order, const Sides& sides) {
  std::vector<Move> moves;
  for (Side side : order) {
    if (sides.Has(side) && SlideToward(board, side, moves)) break;
  }
  return moves;
}

}  // namespace linkboard

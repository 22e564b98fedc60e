/*
 * Holds the cells of one layer and keeps three records in step with them: where each cell id
 * stands now, which ids belong to each kind, and how many covers are on. Single-cell setters leave
 * the kind lists alone, so a caller that deals tiles must call RebuildKinds or AddKind before
 * searching for pairs.
 */
#include "board/rules/board.h"

#include <algorithm>
#include <utility>

namespace linkboard {

Board::Board(int columns, int rows, const std::vector<int>& codes)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)) {
  const int size = columns_ * rows_;
  cells_.resize(size);
  index_of_id_.resize(size);
  for (int i = 0; i < size; ++i) {
    cells_[i].nId = i;
    index_of_id_[i] = i;
    SetType(i, i < static_cast<int>(codes.size()) ? static_cast<SlotType>(codes[i])
                                                  : SlotType::Disable);
  }
}

void Board::SetType(int index, SlotType type) {
  cells_[index].kType = type;
  cells_[index].bBoom = false;
}

void Board::SetKind(int index, int kind) {
  Cell& cell = cells_[index];
  cell.nKind = kind;
  cell.kStatus = kind != 0 ? SlotStatus::Image : SlotStatus::Emty;
  cell.bCover = false;
}

void Board::SetCover(int index, bool cover) {
  Cell& cell = cells_[index];
  cell.kType = cover ? SlotType::Blindfold : SlotType::Emty;
  cell.bCover = cover;
  cover_count_ += cover ? 1 : -1;
}

void Board::Swap(int a, int b) {
  std::swap(cells_[a], cells_[b]);
  // Ids travel with their cells, so both entries are rewritten: on a fresh board Swap(2, 5) leaves
  // id 2 at index 5 and id 5 at index 2.
  index_of_id_[cells_[a].nId] = a;
  index_of_id_[cells_[b].nId] = b;
}

// The pointer is good only until kinds_ grows or is cleared.
Board::KindList* Board::FindKind(int kind) {
  for (KindList& list : kinds_) {
    if (list.kind == kind) return &list;
  }
  return nullptr;
}

void Board::RebuildKinds() {
  kinds_.clear();
  for (int i = 0; i < Size(); ++i) {
    if (cells_[i].HasTile()) AddKind(i);
  }
}

void Board::AddKind(int index) {
  const Cell& cell = cells_[index];
  KindList* list = FindKind(cell.nKind);
  if (!list) list = &kinds_.emplace_back(KindList{cell.nKind, {}});
  list->ids.push_back(cell.nId);
}

void Board::RemoveTile(int index) {
  Cell& cell = cells_[index];
  // A tile dealt on a Blindfold cell has no cover picture but still counts as covered here.
  if (cell.kType == SlotType::Blindfold) SetCover(index, false);
  cell.kStatus = SlotStatus::Emty;
  // The lookup works because nKind outlives the tile. An emptied list stays in kinds_, so a kind
  // added again keeps its old place in the order.
  if (KindList* list = FindKind(cell.nKind)) std::erase(list->ids, cell.nId);
}

bool Board::HasTiles() const {
  return std::any_of(cells_.begin(), cells_.end(), [](const Cell& cell) { return cell.HasTile(); });
}

std::vector<int> Board::TileIndexes() const {
  std::vector<int> tiles;
  for (int i = 0; i < Size(); ++i) {
    if (cells_[i].HasTile()) tiles.push_back(i);
  }
  return tiles;
}

int Board::BoomIndex() const {
  for (int i = 0; i < Size(); ++i) {
    if (cells_[i].bBoom) return i;
  }
  return -1;
}

}  // namespace linkboard

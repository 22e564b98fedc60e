/*
 * Saving walks the cells in index order and writes one code for each, plus an item for a special
 * tile; restoring deals the codes first and then applies the items to the tiles now present. The
 * cell index ties the two lists together, so both boards need the same outline.
 */
#include "board/rules/saved_cells.h"

#include "board/rules/deal.h"

namespace linkboard {

SavedCells SaveCells(const Board& board, int boom_left) {
  SavedCells saved;
  for (int i = 0; i < board.Size(); ++i) {
    const Cell& cell = board[i];
    // Block comes first: a Block cell never holds a tile, so it would otherwise be saved as 0.
    if (cell.kType == SlotType::Block) {
      saved.slot.push_back(-1);
      continue;
    }
    if (!cell.HasTile()) {
      saved.slot.push_back(0);
      continue;
    }
    saved.slot.push_back(cell.nKind);
    if (cell.bBoom || cell.kGameProp != GamePropType::None || cell.kType == SlotType::Blindfold) {
      saved.items.push_back({cell.kGameProp, cell.kType, i, cell.bBoom ? boom_left : 0});
    }
  }
  return saved;
}

RestoredBoom RestoreCells(Board& board, const SavedCells& saved) {
  DealFixed(board, 0, saved.slot);
  RestoredBoom boom;
  for (const SavedItem& item : saved.items) {
    if (item.index < 0 || item.index >= board.Size() || !board[item.index].HasTile()) continue;
    // A bomb is known by having no prop and a nonzero time; if several items match, the last one
    // wins and only that one is lit.
    if (item.type == GamePropType::None && item.time != 0) boom = {item.index, item.time};
    if (item.type == GamePropType::Eliminate) board.SetProp(item.index, GamePropType::Eliminate);
    if (item.slotType == SlotType::Blindfold) board.SetCover(item.index, true);
  }
  if (boom.index >= 0) board.SetBoom(boom.index, true);
  return boom;
}

}  // namespace linkboard

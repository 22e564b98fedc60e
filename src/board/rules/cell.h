#pragma once

#include "board/rules/slot_type.h"

namespace linkboard {

/// A grid position: x the column from the left, y the row from the top. The ring one cell
/// outside the grid (x = -1 or columns, y = -1 or rows) is addressable too.
struct Loc {
  int x = 0;
  int y = 0;
  bool operator==(const Loc&) const = default;
};

/// One cell of the board. Cells move as wholes (slides and shuffles exchange them), so `nId`
/// names the same cell, and the same node on screen, wherever it stands.
struct Cell {
  int nId = 0;
  SlotType kType = SlotType::Emty;
  SlotStatus kStatus = SlotStatus::Emty;
  /// Pack id x 100 + image index; kept after removal so that the removal effect can read it.
  int nKind = 0;
  GamePropType kGameProp = GamePropType::None;
  /// The cover picture is on (the tile was covered, not merely dealt on a Blindfold cell).
  bool bCover = false;
  /// The tile carries the live bomb.
  bool bBoom = false;
  /// Picture number of the plate under the tile (the adventure boards), 0 for none.
  int nBottom = 0;

  bool HasTile() const { return kStatus == SlotStatus::Image; }
  /// Stops a link path.
  bool IsBlock() const { return kType == SlotType::Block || kType == SlotType::Event || HasTile(); }
  /// Stops a slide.
  bool IsMoveBlock() const {
    return kType == SlotType::Block || kType == SlotType::InvisibleBarriers ||
           kType == SlotType::Event;
  }
  /// Skipped by the random deal.
  bool IsPlaced() const {
    return kType == SlotType::Disable || kType == SlotType::Block ||
           kType == SlotType::InvisibleBarriers || kType == SlotType::Event;
  }
  int packid() const { return nKind / 100; }
  int kindid() const { return nKind % 100; }
};

/// A cell that changed its place: `from` and `to` are grid indexes.
struct Move {
  int id = 0;
  int from = 0;
  int to = 0;
  bool bTile = false;
};

}  // namespace linkboard

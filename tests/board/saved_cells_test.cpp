/*
 * Saves a board with one of each feature, restores it into a new board of the same outline and
 * compares the two cell by cell. SaveCells splits the state in two: a slot number for each cell,
 * and a list of items for props, covers and the bomb. A second restore adds items that do not fit
 * the board.
 */
#include "board/rules/saved_cells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board_picture.h"

namespace linkboard {
namespace {

using testing::ElementsAre;

TEST(SavedCells, KeepBlocksTilesBombsHammersAndCoversAcrossARestart) {
  const std::vector<int> outline{0, 2, 0, 0, 1, 0};
  Board board(3, 2, outline);
  for (int i : {0, 2, 3, 5}) board.SetKind(i, i == 0 || i == 5 ? 1203 : 1207);
  // The kinds were set cell by cell, so the lists of tiles per kind are rebuilt once at the end.
  board.RebuildKinds();
  board.SetProp(2, GamePropType::Eliminate);
  board.SetCoverLimit(2);
  board.SetCover(3, true);
  board.SetBoom(5, true);

  const SavedCells saved = SaveCells(board, 7);
  // A tile is saved as its kind, the cell with outline code 2 as -1 and the cell with code 1 as 0.
  EXPECT_THAT(saved.slot, ElementsAre(1203, -1, 1207, 1207, 0, 1203));
  // The items follow cell order: the hammer on 2, the cover on 3 and the bomb on 5, which also
  // carries the time 7 passed to SaveCells.
  ASSERT_EQ(saved.items.size(), 3u);
  EXPECT_EQ(saved.items[0].type, GamePropType::Eliminate);
  EXPECT_EQ(saved.items[1].slotType, SlotType::Blindfold);
  EXPECT_EQ(saved.items[2].index, 5);
  EXPECT_EQ(saved.items[2].time, 7);

  Board again(3, 2, outline);
  again.SetCoverLimit(2);
  const RestoredBoom boom = RestoreCells(again, saved);
  EXPECT_EQ(boom.index, 5);
  EXPECT_EQ(boom.time, 7);
  for (int i = 0; i < board.Size(); ++i) {
    EXPECT_EQ(again[i].kType, board[i].kType) << i;
    EXPECT_EQ(again[i].HasTile(), board[i].HasTile()) << i;
    EXPECT_EQ(again[i].nKind, board[i].nKind) << i;
    EXPECT_EQ(again[i].kGameProp, board[i].kGameProp) << i;
    EXPECT_EQ(again[i].bCover, board[i].bCover) << i;
    EXPECT_EQ(again[i].bBoom, board[i].bBoom) << i;
  }
  EXPECT_EQ(again.CoverCount(), 1);
  EXPECT_EQ(again.Kinds().size(), 2u);

  SavedCells hostile = saved;
  // Index 99 lies beyond the six cells and cell 4 holds no tile. The restore has to get past both
  // without placing a prop.
  hostile.items.push_back({GamePropType::Eliminate, SlotType::Emty, 99, 0});
  hostile.items.push_back({GamePropType::Eliminate, SlotType::Emty, 4, 0});
  Board other(3, 2, outline);
  RestoreCells(other, hostile);
  EXPECT_EQ(other[4].kGameProp, GamePropType::None) << "no prop on a cell without a tile";
}

}  // namespace
}  // namespace linkboard

#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/rules/board.h"

namespace linkboard {

inline void PrintTo(const Loc& at, std::ostream* out) {
  *out << "(" << at.x << ", " << at.y << ")";
}

inline int Kind(char letter) { return 100 + (letter - 'A') + 1; }

/// A board drawn as text, one string per row: '.' an empty cell, '#' Block, '!' Event,
/// '-' Disable, '~' InvisibleBarriers, '?' an empty Blindfold cell, and a capital letter a tile
/// (A is kind 101, B 102 ...).
inline Board Picture(const std::vector<std::string>& rows) {
  const int columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  std::vector<int> codes;
  for (const std::string& row : rows) {
    for (char c : row) {
      const std::string types = ".-#~?!";
      const size_t type = types.find(c);
      codes.push_back(type == std::string::npos ? 0 : static_cast<int>(type));
    }
  }
  Board board(columns, static_cast<int>(rows.size()), codes);
  int i = 0;
  for (const std::string& row : rows) {
    for (char c : row) {
      if (c >= 'A' && c <= 'Z') board.SetKind(i, Kind(c));
      ++i;
    }
  }
  board.RebuildKinds();
  return board;
}

/// The board drawn back, tiles as their letters.
inline std::vector<std::string> Drawing(const Board& board) {
  std::vector<std::string> rows(board.Rows(), std::string(board.Columns(), ' '));
  for (int i = 0; i < board.Size(); ++i) {
    const Cell& cell = board[i];
    rows[i / board.Columns()][i % board.Columns()] = cell.HasTile()
                                                         ? static_cast<char>('A' + cell.nKind - 101)
                                                         : ".-#~?!"[static_cast<int>(cell.kType)];
  }
  return rows;
}

/// Replaying `moves` from `before` puts every cell where `after` has it.
inline void ExpectMovesLeadTo(const Board& before, const std::vector<Move>& moves,
                              const Board& after) {
  std::vector<int> place(before.Size());
  for (int i = 0; i < before.Size(); ++i) place[before[i].nId] = i;
  for (const Move& move : moves) {
    EXPECT_EQ(place[move.id], move.from);
    place[move.id] = move.to;
  }
  for (int i = 0; i < after.Size(); ++i) EXPECT_EQ(place[after[i].nId], i);
  for (const Move& move : moves) EXPECT_EQ(move.bTile, after[after.IndexOfId(move.id)].HasTile());
}

}  // namespace linkboard

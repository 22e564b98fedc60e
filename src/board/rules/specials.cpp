/*
 * Bombs, covers, hammer tiles and new themes are placed by gathering the tiles or kinds that
 * qualify and drawing from them at random. The board holds the state they share: a new bomb keeps
 * off tiles with a prop and a new hammer mark keeps off the tile with the bomb, so the two do not
 * meet on one tile. Where several tiles are drawn in a row, each leaves the candidate list, which
 * stops it from being drawn twice.
 */
#include "board/rules/specials.h"

namespace linkboard {
namespace {

std::vector<int> TilesWhere(const Board& board, bool (*keep)(const Cell&)) {
  std::vector<int> cells;
  for (int i : board.TileIndexes()) {
    if (keep(board[i])) cells.push_back(i);
  }
  return cells;
}

bool WithoutProp(const Cell& cell) { return cell.kGameProp == GamePropType::None; }
bool WithoutBoom(const Cell& cell) { return !cell.bBoom; }
bool Free(const Cell& cell) { return WithoutProp(cell) && WithoutBoom(cell); }

}  // namespace

void ClearBoom(Board& board) {
  if (const int boom = board.BoomIndex(); boom >= 0) board.SetBoom(boom, false);
}

int NextBoom(Board& board, Random& random) {
  ClearBoom(board);
  if (board.BoomCount() <= 0) return -1;
  // The count drops before a tile is looked for, so a bomb is spent even when no tile can take it.
  board.SetBoomCount(board.BoomCount() - 1);
  std::vector<int> candidates = TilesWhere(board, WithoutProp);
  if (candidates.empty()) return -1;
  const int lit = PopR(candidates, random);
  board.SetBoom(lit, true);
  return lit;
}

void CoverAtDeal(Board& board, int blindfold, Random& random) {
  if (!board.CanCover()) return;
  std::vector<int> candidates = board.TileIndexes();
  for (int i = 0; i < blindfold && !candidates.empty(); ++i) {
    board.SetCover(PopRFast(candidates, random), true);
  }
}

void HammersAtDeal(Board& board, const std::vector<int>& props, Random& random) {
  // `props` of [0, 1, 3] marks up to 3 tiles here; a first value of 1 leaves the marking to
  // NextHammer.
  if (props.size() != 3 || props[0] != 0 || props[1] != 1) return;
  std::vector<int> candidates = TilesWhere(board, WithoutBoom);
  for (int i = 0; i < props[2] && !candidates.empty(); ++i) {
    board.SetProp(PopRFast(candidates, random), GamePropType::Eliminate);
  }
}

int NextHammer(Board& board, const std::vector<int>& props, Random& random) {
  if (props.size() != 3 || props[0] != 1 || props[1] != 1) return -1;
  std::vector<int> candidates = TilesWhere(board, Free);
  if (candidates.empty()) return -1;
  const int marked = Pick(candidates, random);
  board.SetProp(marked, GamePropType::Eliminate);
  return marked;
}

std::optional<std::pair<int, int>> HammerPair(Board& board, Random& random) {
  const std::vector<Board::KindList>& kinds = board.Kinds();
  const int count = static_cast<int>(kinds.size());
  // The walk wraps round: with 4 kinds and a start of 3 it visits 3, 0, 1, 2.
  const int start = random.Range(0, count);
  for (int k = 0; k < count; ++k) {
    const std::vector<int>& ids = kinds[(start + k) % count].ids;
    // A kind left with one tile (possible on outlines with Event cells) is no pair.
    if (ids.size() < 2) continue;
    // Both cells are looked up before a tile goes, because `ids` refers to the board's own list.
    const int a = board.IndexOfId(ids[0]);
    const int b = board.IndexOfId(ids[1]);
    board.RemoveTile(a);
    board.RemoveTile(b);
    return std::pair(a, b);
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> MagicStickPair(const Board& board) {
  const int boom = board.BoomIndex();
  if (boom < 0) return std::nullopt;
  for (const Board::KindList& list : board.Kinds()) {
    if (list.kind != board[boom].nKind || list.ids.size() < 2) continue;
    for (int id : list.ids) {
      if (board.IndexOfId(id) != boom) return std::pair(boom, board.IndexOfId(id));
    }
  }
  return std::nullopt;
}

std::optional<int> ChooseThemeRow(const std::vector<int>& first_packs, int current_pack,
                                  Random& random) {
  std::vector<int> rows;
  // The last row is left out: first packs 3, 5, 3, 7 with a current pack of 3 leave only row 1.
  for (int i = 0; i + 1 < static_cast<int>(first_packs.size()); ++i) {
    if (first_packs[i] != current_pack) rows.push_back(i);
  }
  if (rows.empty()) return std::nullopt;
  return Pick(rows, random);
}

std::vector<int> SwapTheme(Board& board, std::vector<int> new_kinds, Random& random) {
  std::vector<int> changed;
  if (new_kinds.empty()) return changed;
  size_t on_board = 0;
  for (const Board::KindList& list : board.Kinds()) on_board += !list.ids.empty();
  while (new_kinds.size() < on_board) new_kinds.push_back(Pick(new_kinds, random));
  // Surplus kinds are cut from the end, so 20 new kinds for 8 on the board leave the first 8.
  new_kinds.resize(on_board);
  for (const Board::KindList& list : board.Kinds()) {
    if (list.ids.empty()) continue;
    const int kind = PopRFast(new_kinds, random);
    for (int id : list.ids) {
      board.Repaint(board.IndexOfId(id), kind);
      changed.push_back(board.IndexOfId(id));
    }
  }
  // The kind lists are rebuilt only now, since the loop above still walks the old ones.
  board.RebuildKinds();
  return changed;
}

}  // namespace linkboard

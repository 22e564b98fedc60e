/*
 * Pure functions that match level numbers to chapters and a chapter's levels to grid cells.
 */
#include "flow/star_map_scene/level_select_rules.h"

namespace StarMap {

int NewestChapter(const std::vector<StarMapCfg>& cfgs, int n_max_lv) {
  int index = 0;
  for (int i = 0; i < static_cast<int>(cfgs.size()); ++i)
    if (cfgs[i].min <= n_max_lv) index = i;
  return index;
}

int RowCount(const StarMapCfg& cfg, int per_row) {
  return per_row > 0 ? cfg.count() / per_row + 1 : 0;
}

std::optional<int> CellLevel(const StarMapCfg& cfg, int per_row, int row, int cell) {
  const int offset = row * per_row + cell;
  // Without the cell check, cell 5 in rows of five would pass for cell 0 of the next row.
  if (cell < 0 || cell >= per_row || offset < 0 || offset >= cfg.count()) return std::nullopt;
  // With min 21 and five cells a row, row 1, cell 0 gives 20 + 5 = 25, the index of level 26.
  return cfg.min - 1 + offset;
}

}  // namespace StarMap

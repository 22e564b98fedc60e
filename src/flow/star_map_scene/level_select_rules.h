#pragma once

#include <optional>
#include <vector>

#include "flow/star_map/star_map_mgr.h"

// What the chapter map and the level select show, apart from the screens that show it.
namespace StarMap {

/// The last chapter whose first level the newest level number `n_max_lv` has reached; 0 when
/// it has reached none.
int NewestChapter(const std::vector<StarMapCfg>& cfgs, int n_max_lv);

/// Rows of `per_row` cells for a chapter: a whole number of rows and one more, which stays empty
/// when the chapter fills its last row.
int RowCount(const StarMapCfg& cfg, int per_row);

/// The 0-based level index of cell `cell` in row `row`, or none past the chapter's end.
std::optional<int> CellLevel(const StarMapCfg& cfg, int per_row, int row, int cell);

/// A level may be replayed once it is reached: the newest level itself is open.
inline bool IsLevelOpen(int n_level_index, int n_max_level) { return n_max_level >= n_level_index; }

}  // namespace StarMap

#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/levels/img_pack.h"
#include "board/levels/level_data.h"

/// The level tables, loaded once at start-up and shared for the whole run. Rows are the tables'
/// own objects: the level managers point at them and write their run-time fields into them.
struct LevelConfig {
  /// Row i is level index i.
  static inline std::vector<LevelData> ayLevels;
  static inline std::vector<LevelData> ayChallengeLevels;
  /// Atlas id n is row n - 1.
  static inline std::vector<AtlasData> ayAtlas;
  /// By image-pack id written in decimal.
  static inline std::map<std::string, ImgPack> dicImgPack;

  /// Fills the four tables; a table without a file stays empty.
  static void Load();
  /// Puts each row's own 1-based number in front of its layer list, so entry 0 names the row.
  static void NumberLayers(std::vector<LevelData>& levels);
};

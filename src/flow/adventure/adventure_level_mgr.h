#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/level_mgr/level_manager_base.h"
#include "board/levels/shape_data.h"
#include "platform/reflect.h"

namespace Adventure {

/// A decoration of an adventure level: a template and its place in half cells from the centre.
struct AdventureAnimation {
  struct Loc {
    float x = 0;
    float y = 0;
    RECORD(Loc, x, y)
  };
  std::string name;
  Loc loc;
  RECORD(AdventureAnimation, name, loc)
};

/// An adventure level's fixed layout. `kinds` has one code a cell: 0 nothing, -1 a block,
/// -2 an invisible barrier, -3 an event cell, else the tile's picture in the pack.
struct AdventureData {
  ShapeData shape;
  int atlasid = 0;
  int boom = 0;
  int time = 0;
  int size = 0;
  std::vector<int> kinds;
  std::vector<int> bottoms;
  std::vector<int> blindfolds;
  std::vector<int> recover;
  std::vector<AdventureAnimation> anis;
  RECORD(AdventureData, shape, atlasid, boom, time, size, kinds, bottoms, blindfolds, recover, anis)
};

/// The path of level `index`'s layout, from 0.
std::string ShapePath(int index);
/// The path of level `index`'s event script, from 0.
std::string EventPath(int index);

/// The level manager of the adventure board: one hand-made level at a time, built from its
/// layout file rather than from a table row.
class AdventureLevelMgr final : public LevelManagerBase {
 public:
  /// Reads the layout of `index`; false, with the error recorded, when it is missing.
  bool LoadData(int index);
  void SetRootLevelData() override;
  void InitLevelData() override;

  /// A won level leads on to the next one on the same screen.
  bool bContinuous = false;
  std::optional<AdventureData> pData;
  /// The record that the layout fills; the level's root.
  LevelData pRandLv;
};

}  // namespace Adventure

#pragma once

#include "board/levels/atlas_data.h"
#include "framework/prelude.h"
#include "minigames/find_same/rules/find_same_rules.h"

class GameFindSameScene;

namespace GameFindSame {

class SlotControl;

/// The play of one find-pairs game: its table, its layers and its three image packs.
class DataMgr final {
 public:
  static DataMgr& I();
  static inline Ref<GameFindSameScene> pMain;
  static inline Ref<SlotControl> pSlotCtrl;

  void Start();
  /// True when a new layer began, whose grid must be built.
  bool NextLayer();
  void Destroy();

  LevelData pLevel;
  Layers layers;
  CfgData cfg;
  AtlasData atlas;
};

}  // namespace GameFindSame

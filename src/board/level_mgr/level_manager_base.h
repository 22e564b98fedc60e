#pragma once

#include <functional>
#include <vector>

#include "board/levels/level_data.h"
#include "platform/date_time.h"

/// Decides which level records the board plays: the level's root, the current layer's record
/// and the number of layers. Every mode has one; the records belong to the level tables (or to
/// the manager, for generated and resumed levels).
class LevelManagerBase {
 public:
  virtual ~LevelManagerBase() = default;

  /// Chooses the root record and the first layer; once per level.
  virtual void SetRootLevelData() = 0;
  /// Makes the current layer's record current; at the start of every layer.
  virtual void InitLevelData() = 0;

  bool isCountdownLv() const { return pRootLv && pRootLv->countdown; }
  bool isMultilLv() const { return pRootLv && pRootLv->multilayer.size() > 1; }
  bool isRecoverLv() const { return pCurLv && pCurLv->IsRecoverLv(); }

  /// The image packs of the festivals running today, joined in festival order; the features
  /// that know the festivals fill it in.
  static inline std::function<std::vector<int>()> festivalPacks = [] { return std::vector<int>(); };

  int nCurLayer = 0;
  int nMaxLayer = 0;
  platform::DateTime timeLevelStart;
  LevelData* pCurLv = nullptr;
  LevelData* pRootLv = nullptr;
  /// The level's index from 0; level 0 is the tutorial.
  int nCurLv = 0;

 protected:
  /// Loads the layer's outline, picks its tile set (now and then a festival's) and makes it the
  /// current layer.
  void _init_level_data(LevelData& tempLevel);
};

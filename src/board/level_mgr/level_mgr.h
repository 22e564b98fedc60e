#pragma once

#include <functional>

#include "board/level_mgr/level_manager_base.h"

/// The level manager of the normal road: table levels, then generated ones past the table's end,
/// and the player's difficulty, which moves with results.
class LevelMgr final : public LevelManagerBase {
 public:
  void SetRootLevelData() override;
  void InitLevelData() override;
  /// Fills `randlevel` as a new generated level.
  void InitRandomLevelData(LevelData& randlevel);
  /// After a win with `time` seconds left.
  void DifficultyLevelUp(int time);
  /// After a loss by time-out.
  void DifficultyLevelDown();

  /// Whether adverts are off for the player, which cuts level times; the store fills it in.
  static inline std::function<bool()> exeAd = [] { return false; };

  /// The record of every generated level, reused.
  LevelData pRandLv;

 private:
  /// Only the newest level, from the active level on, and not the level last failed.
  bool DifficultyCounts() const;
  void RestartDifficulty();

  /// The saved root of a resumed level, which the manager keeps while the level plays.
  LevelData pLoadLv;
  int weight_hammer = 10;
};

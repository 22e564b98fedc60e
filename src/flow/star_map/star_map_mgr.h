#pragma once

#include <string>
#include <vector>

#include "platform/reflect.h"

/// A chapter of the level road: levels `min` to `max`, numbered from 1, both included.
struct StarMapCfg {
  int id = 0;
  int min = 0;
  int max = 0;
  std::string name;
  int count() const { return max - min + 1; }
  RECORD(StarMapCfg, id, min, max, name)
};

/// The chapters and the best stars, 0 to 3, of every normal level. Stars only ever rise.
class StarMapMgr final {
 public:
  StarMapMgr();

  /// Rebuilds the stars from the profile, whose store is sparse: a passed level without an entry
  /// has 3 stars, a level not reached yet 0.
  void Init();
  /// The last chapter's last level: how many levels the map knows.
  int GetMaxLvCount() const;
  /// By 0-based level index; beyond the map, from the profile.
  int GetStar(int nLv) const;
  /// Records a result when it beats the best so far. A first result is kept even at 0 stars, so
  /// that it does not read as 3 after a restart.
  void SetStar(int nLv, int nStar);
  int GetStarNum() const;
  /// Levels `nMin` to `nMax`, numbered from 1.
  int GetStarNum(int nMin, int nMax) const;
  std::string GetStarToString(const StarMapCfg& cfg) const;
  /// The chapter of the newest level; empty past the last.
  std::string GetCurStarName() const;
  /// The player has just finished a chapter that is not the last one.
  bool IsSwitchScene() const;

  std::vector<StarMapCfg> cfgs;
  std::vector<int> ayStarNum;
};

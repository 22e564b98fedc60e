#pragma once

#include <vector>

#include "board/level_mgr/level_manager_base.h"
#include "data/config/cfbt_records.h"

namespace platform {
class Random;
}

namespace Challenge {

/// The level manager of the challenge maps and the keeper of their period: every few days a
/// new configuration row, map layout and chest, and after the chest the harder hell variant on
/// the same map. All lasting state is in the profile; this holds the rows of the period.
class ChallengeMgr final : public LevelManagerBase {
 public:
  /// Tells the board whether it plays a hell level.
  ChallengeMgr();
  /// After the tables and the profile are read, and again after a profile replacement.
  void Init();
  /// Keeps the stored period while it runs and its rows exist, else starts a new one.
  void Reset();
  void Reset(platform::Random& random);
  /// The same map, another configuration row and chest, until the period ends.
  void BecomeHellMode();
  void BecomeHellMode(platform::Random& random);

  /// Whole seconds until the period ends, 0 once it has.
  int GetTimeRemaining() const;
  /// The challenge level id of map index `nCurLv`; 0 past the map.
  int GetLvId() const;
  /// Stars only rise; an index off the map changes nothing.
  void SetStar(int n_lv, int n_star);
  int GetStar(int n_lv) const;
  void InitStarNum();
  void ClearStar();

  void SetRootLevelData() override;
  void InitLevelData() override;

  int Id() const;
  void SetId(int value);
  int MaxLv() const;
  void SetMaxLv(int value);
  bool IsHellMode() const;
  void SetIsHellMode(bool value);
  bool IsReceived() const;
  void SetIsReceived(bool value);
  bool Dialog() const;
  void SetDialog(bool value);
  int ChestId() const;
  void SetChestId(int value);
  int PosId() const;
  void SetPosId(int value);
  std::vector<int> UsedPosId() const;
  void SetUsedPosId(const std::vector<int>& value);
  platform::DateTime RefreshTime() const;
  void SetRefreshTime(platform::DateTime value);
  int CurLv() const { return nCurLv; }
  void SetCurLv(int value) { nCurLv = value; }

  /// Every level of the map is cleared.
  bool IsMapCleared() const { return MaxLv() >= cfg.lvNum; }

  int nChallengeID = 0;
  int nChallengeGroupID = 0;
  cfbt_Challenge cfg;
  cfbt_ChallengePos posCfg;
  cfbt_ChallengeChest chestCfg;

 private:
  /// Loads the rows of the stored ids; false when one of them has no row.
  bool LoadRows();
  void StartPeriod(platform::Random& random);
};

/// The period arithmetic, apart from the profile so that it can be checked on its own.
namespace Period {

/// Whole days from the epoch of the periods to `today`, and where `today` falls in its period.
struct Count {
  int days = 0;
  int number = 0;
  int passed = 0;
};
Count CountAt(platform::DateTime today, int cycle);
/// Which of `n` hell rows serves period `q`.
int HellIndex(int q, int n);
/// A random chest row of the mode, never its first; 0 when the mode has none.
int PickChest(const std::vector<cfbt_ChallengeChest>& chests, bool hell, platform::Random& random);
/// A layout not among the last used ones; any layout when all were used; 0 when there are none.
int PickLayout(const std::vector<cfbt_ChallengePos>& layouts, const std::vector<int>& used,
               platform::Random& random);

}  // namespace Period

}  // namespace Challenge

#pragma once

#include <vector>

#include "economy/leaderboards/ranking_rules.h"

/// Which board a page shows.
enum class RankingType { Star = 0, Week = 1 };

namespace Ranking {

/// One board's configuration, and whether it grows at its next showing.
struct Manager {
  Configuration cfg;
  bool bUpdate = false;
};

}  // namespace Ranking

/// The two simulated leaderboards. There is no server: the rivals' scores live in the player's
/// local preferences, and grow from the configuration's bands.
class RankingMgr final {
 public:
  static RankingMgr& I();

  /// Loads both configurations.
  void Init();
  /// Starts a new weekly board once in each week, which begins on Sunday.
  void CheckNewWeek(platform::DateTime today);
  void ResetWeekData(platform::DateTime weekStart);

  /// The rows of the board last shown.
  std::vector<Ranking::RankingData> datas;
  Ranking::Manager mgrStar;
  Ranking::Manager mgrWeek;

 private:
  bool loaded_ = false;
};

/*
 * Turns config rows and chest states into the event's reward string, banner target and countdown.
 * It keeps no state of its own; TakeWaiting alone writes to what it is given, the status list.
 */
#include "flow/streak/streak_rules.h"

#include <cmath>

#include "framework/util/string_extend.h"
#include "platform/ordered_map.h"

namespace Game::Activity::WinningStreak {

Taken TakeWaiting(const std::vector<DataCfg>& rows, std::vector<RewardStatus>& status) {
  platform::OrderedMap<int, int> sums;
  Taken taken;
  // A row and its status share an index, so the walk ends with the shorter list.
  for (size_t i = 0; i < rows.size() && i < status.size(); ++i) {
    if (status[i] != RewardStatus::Receive) continue;
    // Rewards of {1,5},{2,1} and then {1,3} sum to 8 of prop 1 and 1 of prop 2.
    for (const std::vector<int>& pair : rows[i].reward)
      if (pair.size() >= 2) sums[pair[0]] += pair[1];
    status[i] = RewardStatus::Complete;
    taken.last = static_cast<int>(i);
  }
  StringExtend::SetArray(taken.reward, sums);
  return taken;
}

int BannerTarget(const std::vector<DataCfg>& rows, const ActivityData& data) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (data.GetRewardStatus(static_cast<int>(i)) == RewardStatus::None) return rows[i].condition;
  return rows.empty() ? 0 : rows.back().condition;
}

int SecondsUntil(const platform::DateTime& then, const platform::DateTime& now) {
  return static_cast<int>(std::lround((then - now).TotalSeconds()));
}

}  // namespace Game::Activity::WinningStreak

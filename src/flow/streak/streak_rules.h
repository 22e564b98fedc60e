#pragma once

#include <string>
#include <vector>

#include "data/models/activity.h"
#include "flow/streak/activity_mgr.h"

namespace Game::Activity::WinningStreak {

/// What taking every waiting chest at once gives.
struct Taken {
  /// One reward string, each prop once with its counts summed, in the order the props came.
  std::string reward;
  /// The last chest taken, whose look the reward dialog shows; -1 when none was waiting.
  int last = -1;
};

/// Takes every chest that waits: each becomes Complete in `status`.
Taken TakeWaiting(const std::vector<DataCfg>& rows, std::vector<RewardStatus>& status);

/// The streak that the banner counts towards: the first chest not yet reached, else the last.
int BannerTarget(const std::vector<DataCfg>& rows, const ActivityData& data);

/// Whole seconds from `now` until `then`, rounded; negative once it has passed.
int SecondsUntil(const platform::DateTime& then, const platform::DateTime& now);

}  // namespace Game::Activity::WinningStreak

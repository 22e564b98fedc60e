#pragma once

#include <vector>

#include "platform/random.h"

/// The simulated rivals of a won level. The first twelve draw from `seeded`, so that they stay the
/// same while the best score does; the rest from `free`.
struct WinRankingRules {
  /// 24 rival scores. Below level index 30 they spread around `best`, none equal to it, between 0
  /// and 6 of them above; later they follow only how many tiles were removed.
  static std::vector<int> RivalScores(int nCurLv, int best, int n_eliminate,
                                      platform::Random& seeded, platform::Random& free);
  /// The generator whose draws repeat whenever the level ends with the same best score.
  static platform::Random Seeded(int n_level, int best) {
    return platform::Random(static_cast<uint64_t>(n_level + best + 1));
  }
  /// The player's place among the rivals: an equal score ranks after the player.
  static int Rank(int best, const std::vector<int>& rivals);

  static constexpr int kRivals = 24;
};

/*
 * Makes the simulated scores and counts the player's place among them. Early levels fix how many
 * rivals sit above the best before drawing, so Rank later finds exactly that many higher scores.
 */
#include "economy/rankings/win_ranking_rules.h"

#include <algorithm>
#include <cmath>

std::vector<int> WinRankingRules::RivalScores(int nCurLv, int best, int n_eliminate,
                                              platform::Random& seeded, platform::Random& free) {
  std::vector<int> scores;
  if (nCurLv >= 30) {
    for (int k = 0; k < kRivals; ++k)
      scores.push_back((k < 12 ? seeded : free).Range(n_eliminate * 6, n_eliminate * 15));
    return scores;
  }
  int up = seeded.Range(0, 7);
  int down = kRivals - up;
  // The 50 either way keep the best strictly inside the range. With a best of 1000 and 30 tiles
  // removed, low is min(max(500, 90), 950) = 500 and high is max(min(1500, 600), 1050) = 1050.
  const int low = std::min(std::max(best / 2, n_eliminate * 3), best - 50);
  const int high =
      std::max(std::min(static_cast<int>(std::floor(best * 1.5)), n_eliminate * 20), best + 50);
  for (int k = 0; k < kRivals; ++k) {
    platform::Random& random = k <= 11 ? seeded : free;
    int score = best;
    // [low, high) always holds scores on both sides of the best, so this ends.
    while (score == best || (score < best ? down == 0 : up == 0)) score = random.Range(low, high);
    (score < best ? down : up) -= 1;
    scores.push_back(score);
  }
  return scores;
}

int WinRankingRules::Rank(int best, const std::vector<int>& rivals) {
  return 1 + static_cast<int>(std::count_if(rivals.begin(), rivals.end(),
                                            [best](int score) { return score > best; }));
}

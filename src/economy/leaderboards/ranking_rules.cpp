/*
 * Holds the arithmetic of the simulated boards: fitting stored scores to the configuration,
 * growing them, counting the weekly catch-up and ranking the player among the rivals. The
 * functions keep no state; scores, configuration and random source come from the caller.
 */
#include "economy/leaderboards/ranking_rules.h"

#include <algorithm>

namespace Ranking {

std::vector<int> FitScores(std::vector<int> stored, const Configuration& cfg) {
  const size_t rivals = std::min(cfg.names.size(), cfg.stars.size());
  if (stored.size() > rivals) stored.resize(rivals);
  // With three rivals starting at 10, 20 and 30 and a stored {15}, the result is {15, 20, 30}.
  for (size_t i = stored.size(); i < rivals; ++i) stored.push_back(cfg.stars[i]);
  return stored;
}

void Grow(std::vector<int>& scores, const Configuration& cfg, platform::Random& random) {
  const size_t bands =
      std::min({cfg.condition.size(), cfg.probability.size(), cfg.min.size(), cfg.max.size()});
  for (int& score : scores) {
    int band = -1;
    // The last match wins, so conditions must ascend: with {0, 100, 500} a score of 250 lands in
    // band 1. A score below every condition does not grow.
    for (size_t i = 0; i < bands; ++i)
      if (cfg.condition[i] <= score) band = static_cast<int>(i);
    if (band < 0) continue;
    if (random.Real() < cfg.probability[band])
      score += random.Range(cfg.min[band], cfg.max[band] + 1);
  }
}

int WeekSteps(platform::DateTime stored, platform::DateTime today) {
  const int s = stored.DayOfWeek();
  const int t = today.DayOfWeek();
  // Both end days count: stored Tuesday (2) and today Thursday (4) give 3 steps, while stored
  // Friday (5) and today Tuesday give 0.
  return s <= t ? t - s + 1 : 0;
}

platform::DateTime WeekStart(platform::DateTime day) {
  return day.Date().AddDays(-day.DayOfWeek());
}

int Sort(const Configuration& cfg, const std::vector<int>& scores, RankingData player,
         std::vector<RankingData>& out) {
  out.clear();
  out.push_back(std::move(player));
  for (size_t i = 0; i < scores.size() && i < cfg.names.size(); ++i)
    out.push_back({-1, cfg.names[i], scores[i]});
  std::vector<size_t> order(out.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stable, with the player first: an equal rival ranks after the player.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return out[a].score > out[b].score; });
  std::vector<RankingData> sorted;
  int own = 0;
  for (size_t place = 0; place < order.size(); ++place) {
    // Index 0 is still the player here, because only the indices were sorted.
    if (order[place] == 0) own = static_cast<int>(place);
    sorted.push_back(std::move(out[order[place]]));
    sorted.back().ranking = static_cast<int>(place);
  }
  out = std::move(sorted);
  return own;
}

std::string RankText(int n_ranking) {
  return n_ranking + 1 < 100 ? std::to_string(n_ranking + 1) + "." : "100+";
}

}  // namespace Ranking

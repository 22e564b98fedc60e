#pragma once

#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace Ranking {

/// One board's rivals and how their scores grow: a band applies from its `condition` up, and on
/// each step grows a score with chance `probability` by `min` to `max`, both included.
struct Configuration {
  std::vector<std::string> names;
  std::vector<int> stars;
  std::vector<int> condition;
  std::vector<float> probability;
  std::vector<int> min;
  std::vector<int> max;
  RECORD(Configuration, names, stars, condition, probability, min, max)
};

/// The stored scores fitted to the rivals: a rival the store lacks starts at its own score, and a
/// score beyond the names is dropped.
std::vector<int> FitScores(std::vector<int> stored, const Configuration& cfg);
/// One growth step: each rival tries the highest band that it has reached, if any.
void Grow(std::vector<int>& scores, const Configuration& cfg, platform::Random& random);
/// How many steps the weekly board catches up when shown on `today`, last grown up to `stored`
/// (the day after its last growth): one for each weekday from the stored one to today, none when
/// the stored day falls later in the week.
int WeekSteps(platform::DateTime stored, platform::DateTime today);
/// The Sunday that begins the week of `day`.
platform::DateTime WeekStart(platform::DateTime day);

/// A row of a board, before and after sorting.
struct RankingData {
  int ranking = -1;
  std::string name;
  int score = 0;
};

/// The rivals and the player, highest score first, each given its 0-based place. Returns the
/// player's place; on equal scores the player comes first.
int Sort(const Configuration& cfg, const std::vector<int>& scores, RankingData player,
         std::vector<RankingData>& out);

/// "1." to "99.", then "100+".
std::string RankText(int n_ranking);

}  // namespace Ranking

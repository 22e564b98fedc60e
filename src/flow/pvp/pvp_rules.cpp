/*
 * Computes the rival's steps from its table row and keeps the state of one race.
 * FighterGrowInterval gives the wait and FighterGrowRate the gain, which goes to FighterStep; that
 * reports a full bar but leaves ending the race to Lose. With usable at 0 or less, the rates and
 * the player's progress come out as 0.
 */
#include "flow/pvp/pvp_rules.h"

#include <algorithm>

#include "platform/random.h"

namespace Pvp {

namespace {

// The opponent's phases change at these shares of its bar.
constexpr double kMiddlePhase = 0.5;
constexpr double kEndPhase = 0.8;

template <class T>
T ByPhase(double progress, T start, T middle, T end) {
  return progress < kMiddlePhase ? start : progress < kEndPhase ? middle : end;
}

}  // namespace

// Rank 0 gives 1, rank 12 of 10 rows gives 10, and an empty table still gives 1.
int ClampRank(int rank, int rows) { return rank <= 0 ? 1 : std::min(rank, std::max(rows, 1)); }

const cfbt_PVPFighterAI* FindFighter(const std::vector<cfbt_PVPFighterAI>& rows, int rank) {
  const auto found = std::find_if(rows.begin(), rows.end(), [rank](const cfbt_PVPFighterAI& row) {
    return row.rankLv == rank;
  });
  return found == rows.end() ? nullptr : &*found;
}

// A draw below the failure percentage adds nothing; otherwise a usable count of 100 gives 0.02, so
// 50 successful steps make a full bar.
double FighterGrowRate(const cfbt_PVPFighterAI& ai, double progress, int usable,
                       platform::Random& random) {
  const double draw = random.Real() * 100;
  const double fail = ByPhase<double>(progress, ai.sfail, ai.mfail, ai.efail);
  return draw < fail || usable <= 0 ? 0 : 2.0 / usable;
}

double FighterGrowInterval(const cfbt_PVPFighterAI& ai, double progress, platform::Random& random) {
  const float min = ByPhase(progress, ai.st_min, ai.mt_min, ai.et_min);
  const float max = ByPhase(progress, ai.st_max, ai.mt_max, ai.et_max);
  return min + (max - min) * random.Real();
}

// One tile's share per longest opening interval: 60 seconds, 100 tiles and an st_max of 3 give
// 0.2.
double CatchUpAfterAbsence(const cfbt_PVPFighterAI& ai, double seconds, int usable) {
  return usable <= 0 || ai.st_max <= 0 ? 0 : seconds / usable / ai.st_max;
}

void Race::Begin() {
  fighterProgressValue = 0;
  isInBattle = true;
  result = Result::Running;
}

double Race::EliminateLink() {
  numEliminateLink += 2;
  return PlayerProgress();
}

double Race::PlayerProgress() const {
  return usable <= 0 ? 0 : static_cast<double>(numEliminateLink) / usable;
}

bool Race::FighterStep(double rate) {
  if (!isInBattle) return false;
  fighterProgressValue += rate;
  return fighterProgressValue >= 1;
}

// Win and Lose both clear isInBattle, so whichever comes second returns false and changes nothing.
bool Race::Win() {
  if (!isInBattle) return false;
  isInBattle = false;
  result = Result::Won;
  return true;
}

bool Race::Lose() {
  if (!isInBattle || result == Result::Won) return false;
  isInBattle = false;
  result = Result::Lost;
  return true;
}

}  // namespace Pvp

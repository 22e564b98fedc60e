/*
 * Works out refills from times passed in, without reading the clock or any stored state.
 */
#include "minigames/park/rules/energy_rules.h"

#include <algorithm>
#include <cstdint>

namespace Energy {

CatchUp Credit(int energy, int max, platform::DateTime start, platform::DateTime now, int period) {
  CatchUp result{energy, start};
  if (energy >= max) return {energy, std::nullopt};
  if (!(start < now) || period <= 0) return result;
  const int64_t elapsed = (now - start).milliseconds / 1000;
  const int64_t periods = elapsed / period;
  result.energy = static_cast<int>(std::min<int64_t>(energy + periods, max));
  if (result.energy >= max) {
    result.periodStart.reset();
  } else {
    // With a period of 1800 and 4000 seconds gone, 2 points are credited and the start moves on by
    // 3600, so 400 seconds of the next period already count.
    result.periodStart = start.AddSeconds(static_cast<double>(periods * period));
  }
  return result;
}

int SecondsLeft(platform::DateTime start, platform::DateTime now, int period) {
  const double left = (start.AddSeconds(period) - now).TotalSeconds();
  return std::max(0, static_cast<int>(left));
}

}  // namespace Energy

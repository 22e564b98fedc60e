#pragma once

#include <optional>

#include "platform/date_time.h"

namespace Energy {

/// What the time away earned: the new energy, and the start of the period now running (none
/// once the energy is full).
struct CatchUp {
  int energy = 0;
  std::optional<platform::DateTime> periodStart;
};

/// Credits every whole refill period of `period` seconds since `start`. The part of a period
/// already gone still counts; a start in the future credits nothing.
CatchUp Credit(int energy, int max, platform::DateTime start, platform::DateTime now, int period);

/// Seconds left of the period that began at `start`, whole, never below 0.
int SecondsLeft(platform::DateTime start, platform::DateTime now, int period);

}  // namespace Energy

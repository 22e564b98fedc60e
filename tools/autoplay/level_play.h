#pragma once

#include <string>

#include "platform/random.h"

/// How a player of a steady pace fared on one level.
struct LevelRun {
  bool won = false;
  /// Why the level was lost: "time", "bomb" or "stuck" (a shuffle found no pair); empty on a win.
  std::string lost;
  int score = 0;
  int stars = 0;
  /// Seconds left on the timer at the end.
  double left = 0;
  int links = 0;
  int shuffles = 0;
};

/// Plays the level that the road's level manager has chosen (`LevelMgr::SetRootLevelData` has
/// run) through every layer, by the board's rules, without props. The player taps one pair every
/// `pace` seconds of level time, or as soon as the board takes taps again when its animations
/// last longer.
LevelRun PlayLevel(double pace, platform::Random& random);

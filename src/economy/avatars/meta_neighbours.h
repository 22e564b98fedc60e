#pragma once

#include <functional>

/// What the looks need of the subscription, which fills these in when it sets up; until then no
/// benefit is active.
struct MetaNeighbours {
  /// The frame id that the subscription unlocks, 0 for none.
  std::function<int()> headFrameUnlock = [] { return 0; };
  /// Above 0 while the subscription unlocks its backgrounds.
  std::function<int()> unlockBg = [] { return 0; };
};

inline MetaNeighbours metaNeighbours;

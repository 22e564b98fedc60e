#pragma once

#include <array>
#include <functional>

#include "flow/results/lost_type.h"

class SDKAnalytics;

namespace GameResult {

/// What the result dialogs read of the board that has just ended, and ask of it. The board screen
/// fills these in when it starts; until then a question records a fault and answers 0.
struct ResultBoard {
  template <class R, class... Args>
  using Hook = std::function<R(Args...)>;

  Hook<int> score;
  /// 0 to 3.
  Hook<int> stars;
  /// Tiles removed in this level, and tiles left.
  Hook<int> eliminated;
  Hook<int> residue;
  /// Whole seconds on the clock.
  Hook<int> timeLeft;
  /// Uses of the hint, shuffle, theme and magic-stick props in this level, in that order.
  Hook<std::array<int, 4>> propUses;
  /// Prepares the level now current: its music, its record, its statistics.
  Hook<void> initOne;
  /// Restarts the current level in place, from its first layer.
  Hook<void> resetLevel;
  /// Hands the level back after a revive, the board taking input again.
  Hook<void, LostType> rebirth;
};

inline ResultBoard board;

int Ask(const ResultBoard::Hook<int>& hook, const char* what);
void Tell(const ResultBoard::Hook<void>& hook, const char* what);
/// Adds the level's prop uses to an analytics event.
SDKAnalytics& WithPropUses(SDKAnalytics& event);

}  // namespace GameResult

#pragma once

#include <vector>

#include "data/config/cfbt_records.h"

namespace platform {
class Random;
}

/// The race against the simulated opponent, as plain values: the opponent's steps and the two
/// bars. The screen drives it from its routines and animates what it reports.
namespace Pvp {

/// The stored rank brought into the table's range: 1 at least, the row count at most.
int ClampRank(int rank, int rows);
/// The opponent row of a rank; none when the table lacks it.
const cfbt_PVPFighterAI* FindFighter(const std::vector<cfbt_PVPFighterAI>& rows, int rank);

/// One opponent step: no progress when the phase's failure chance comes up, else one pair's share
/// of a board of `usable` cells.
double FighterGrowRate(const cfbt_PVPFighterAI& ai, double progress, int usable,
                       platform::Random& random);
/// Seconds until the opponent's next step, in the range of its phase.
double FighterGrowInterval(const cfbt_PVPFighterAI& ai, double progress, platform::Random& random);
/// What the opponent gains while the player is away for `seconds`.
double CatchUpAfterAbsence(const cfbt_PVPFighterAI& ai, double seconds, int usable);

/// The state of one race. It ends once: by the board's win, or by a loss while it runs.
struct Race {
  enum class Result { Running, Won, Lost };

  int usable = 0;
  int numEliminateLink = 0;
  double fighterProgressValue = 0;
  bool isInBattle = false;
  Result result = Result::Running;

  void Begin();
  /// A pair removed by the player; returns the player's bar.
  double EliminateLink();
  double PlayerProgress() const;
  /// One opponent step; returns true when it has filled its bar and so lost the race for the
  /// player.
  bool FighterStep(double rate);
  /// The board is empty; false when the race was already over.
  bool Win();
  /// Lost by the opponent, the network or giving up; false when the race was already over.
  bool Lose();
  /// The tiles the player left on the board.
  int TilesLeft() const { return usable - numEliminateLink; }
};

}  // namespace Pvp

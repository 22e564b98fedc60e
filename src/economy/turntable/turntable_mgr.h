#pragma once

#include <vector>

struct cfbt_Turntable;

/// The lucky wheel's daily allowance: free spins first, then spins paid by an advert.
class TurntableMgr final {
 public:
  /// Spins left today, refilled on a new day.
  int GetNum();
  /// Whether the next spin is a free one.
  static bool JudgeFree(int num);
  void Use();
  static std::vector<cfbt_Turntable>& Get();

  int wNum = 0;
};

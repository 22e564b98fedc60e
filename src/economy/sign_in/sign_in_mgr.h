#pragma once

#include <vector>

struct cfbt_SignIn;

/// The seven-day track of daily sign-in rewards: consecutive days walk along it, the seventh day
/// repeats, and a missed day starts it again.
class SignInMgr final {
 public:
  /// Whether to offer the sign-in now; it also applies the day rules to the profile.
  bool Judge();
  /// All rows, and the track position of the next claim.
  std::vector<cfbt_SignIn>& Get(int& day);
  /// Records today's claim.
  void Receive();
  /// Whole days since the last claim, never below 0.
  int _getDays() const;

  bool isFirstEnter = true;
};

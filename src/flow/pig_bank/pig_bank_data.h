#pragma once

#include "platform/random.h"

/// The pig bank: every counted win drops gold into it, up to a cap, and once it holds a minimum
/// the player may buy what is in it. It keeps nothing of its own; the profile holds the bank.
class PigBankData final {
 public:
  static PigBankData& I();

  int nowGold() const;
  void SetnowGold(int value) { SetPigBankGold(value); }
  /// Clamped to 0 … `cf_const.maxPigReward`.
  void SetPigBankGold(int n);
  /// The deposit of one win, 100 or 110; returned whole even when the cap swallowed some of it.
  int AddPigBankGold(platform::Random& random = platform::Random::Shared());
  /// After a purchase: empty again, with a new premium of 100 to 600 for the next one.
  void InitPigBankPremiums(platform::Random& random = platform::Random::Shared());
  bool IsCanBuy() const;

 private:
  PigBankData() = default;
};

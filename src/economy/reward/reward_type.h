#pragma once

#include "platform/reflect.h"

/// Where a reward comes from, and so which chest opens with it. The names are chest names.
enum class RewardType {
  None = 0,
  SignIn = 1,
  Challenge = 2,
  FreeGold = 3,
  Star = 4,
  HellChallenge = 5,
  WinningStreak1 = 6,
  WinningStreak2 = 7,
  WinningStreak3 = 8,
  WinningStreak4 = 9,
};
ENUM_NAMES(RewardType, None, SignIn, Challenge, FreeGold, Star, HellChallenge, WinningStreak1,
           WinningStreak2, WinningStreak3, WinningStreak4)

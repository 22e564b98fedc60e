#pragma once

#include "platform/reflect.h"

/// Where a rewarded advert is offered. The member's name is the placement that the advert service
/// and analytics receive.
enum class REWARD_PLACE {
  None = 0,
  AdRandom = 1,
  AdHint = 2,
  AdImage = 3,
  AdRevive = 4,
  WoodBlockRevive = 5,
  AdLuckNum = 6,
  AdGiveCoin = 7,
  SignIn = 8,
  AdBoxDouble = 9,
  DoubleReward = 10,
  AdNextGiveCoin = 11,
  AdMiniGame = 12,
  AdMiniGameBoxDouble = 13,
  AdGiveBg = 14,
  AdTaskDouble = 15,
  AdDailyDouble = 16,
  AdUnlockHellMode = 17,
  AdMagic = 18,
  AdBattleStart = 19,
  AdChoiceGender = 20,
  /// The game's own advert on return from the background.
  AdGoBack = 21,
};
ENUM_NAMES(REWARD_PLACE, None, AdRandom, AdHint, AdImage, AdRevive, WoodBlockRevive, AdLuckNum,
           AdGiveCoin, SignIn, AdBoxDouble, DoubleReward, AdNextGiveCoin, AdMiniGame,
           AdMiniGameBoxDouble, AdGiveBg, AdTaskDouble, AdDailyDouble, AdUnlockHellMode, AdMagic,
           AdBattleStart, AdChoiceGender, AdGoBack)

/// Where an interstitial is shown: mini-game results, win and lost dialogs, the pause dialog.
enum class INTER_PLACE { AdInterstitial = 0, Settlement = 1, Set = 2 };
ENUM_NAMES(INTER_PLACE, AdInterstitial, Settlement, Set)

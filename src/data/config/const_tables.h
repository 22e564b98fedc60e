#pragma once

#include <string>
#include <vector>

#include "platform/reflect.h"

// The constant tables: static fields filled by name from one JSON object each. Every value is
// zero, false or empty until its table is loaded.

#define CONST_TABLE(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())

struct cf_const_limits {
  static inline int linkNum, freeGoldNum, turntableFreeNum, turntableAdNum, kindNum, resurgenceTime,
      nomoveNum, minPigReward, maxPigReward, boomTime, taskCoolingTime, unLockStarChestLv,
      unLockPigLv, unLockBottomLv, unLockFreeGoldLv, unLockLuckLv, unLockSignInLv, unLockExeAd,
      WinAdvGoldNum, WatchAdvReplaceThemeMax, WatchAdvHintMax, WatchAdvRefreshMax,
      unLockPropAtlasLv, unLockPropRefreshLv, unLockPropHintLv, challengeRefreshCycle,
      unLockChallenge, unLockTheme, fixedStarChest, parkGameCount, sizeSlotMax;
  CONST_TABLE(cf_const_limits, linkNum, freeGoldNum, turntableFreeNum, turntableAdNum, kindNum,
              resurgenceTime, nomoveNum, minPigReward, maxPigReward, boomTime, taskCoolingTime,
              unLockStarChestLv, unLockPigLv, unLockBottomLv, unLockFreeGoldLv, unLockLuckLv,
              unLockSignInLv, unLockExeAd, WinAdvGoldNum, WatchAdvReplaceThemeMax, WatchAdvHintMax,
              WatchAdvRefreshMax, unLockPropAtlasLv, unLockPropRefreshLv, unLockPropHintLv,
              challengeRefreshCycle, unLockChallenge, unLockTheme, fixedStarChest, parkGameCount,
              sizeSlotMax)
};

struct cf_const_switches {
  static inline int unLockParkLv, resurgenceNeedGold, enterHellChallengeGold;
  static inline float comboMaxTime, comboMinTime, comboReduceTime;
  static inline int needPhysicalTime, unLockPVPLv, unLockHeadChoice,
      showSubscriptionDialogCondition, unLockBattleToken;
  static inline bool isCloseDoubleReward, isOpenBuyPropFreeGold;
  static inline int failAdResurgenceNum;
  static inline bool isOpenPropFreeBtn;
  static inline int unfocusTime, unfocusTimeCD, attOpenLevelID;
  static inline bool isOpenSignIn;
  static inline int interstitialCD, openLvInterstitialIos, customAdsVideoTimeMax;
  static inline std::vector<std::string> rangeBattleTokenTime;
  static inline int lvBuyProp, customAdsVideoCD, customAdsVideoOpenLv, unlockMagicCube,
      parkGameGold, parkMatchTileGold, unlockMatchTile;
  CONST_TABLE(cf_const_switches, unLockParkLv, resurgenceNeedGold, enterHellChallengeGold,
              comboMaxTime, comboMinTime, comboReduceTime, needPhysicalTime, unLockPVPLv,
              unLockHeadChoice, showSubscriptionDialogCondition, unLockBattleToken,
              isCloseDoubleReward, isOpenBuyPropFreeGold, failAdResurgenceNum, isOpenPropFreeBtn,
              unfocusTime, unfocusTimeCD, attOpenLevelID, isOpenSignIn, interstitialCD,
              openLvInterstitialIos, customAdsVideoTimeMax, rangeBattleTokenTime, lvBuyProp,
              customAdsVideoCD, customAdsVideoOpenLv, unlockMagicCube, parkGameGold,
              parkMatchTileGold, unlockMatchTile)
};

/// "Json/cf_const": the game's tunable numbers. (One description holds at most 52 names, so the
/// fields live in two bases.)
struct cf_const final : cf_const_limits, cf_const_switches {
  BOOST_DESCRIBE_CLASS(cf_const, (cf_const_limits, cf_const_switches), (), (), ())
  static void Init();
};

/// "Json/gift_const": the gift tiers and offer buttons.
struct gift_const final {
  static inline int stallsMin, stallsMax, stallsDefault;
  /// "|"-separated, one entry per tier from tier 1: purchases to step up, and hours a tier lasts.
  static inline std::string stallsUpCondition, stallsDownTime;
  static inline int showButtonNum, buyPropShowNum;
  static inline std::vector<std::vector<int>> stallsUpDirectly;
  CONST_TABLE(gift_const, stallsMin, stallsMax, stallsDefault, stallsUpCondition, stallsDownTime,
              showButtonNum, buyPropShowNum, stallsUpDirectly)
  static void Init();
};

/// "Json/difficulty_const": how level times follow the dynamic difficulty.
struct difficulty_const final {
  static inline int openLevel, activeLevel;
  static inline std::vector<std::vector<int>> victoryOffsetTime;
  static inline std::vector<int> freeAdOffsetTime, payUserOffsetTime;
  static inline int failureOffsetTime;
  CONST_TABLE(difficulty_const, openLevel, activeLevel, victoryOffsetTime, freeAdOffsetTime,
              payUserOffsetTime, failureOffsetTime)
  static void Init();
};

/// "Json/activity_const": the winning-streak event.
struct activity_const final {
  static inline std::string winningStreakDate;
  static inline int winningStreakUnlockLv;
  CONST_TABLE(activity_const, winningStreakDate, winningStreakUnlockLv)
  static void Init();
};

/// An empty table that nothing calls.
struct Cfg final {
  static void Init() {}
};

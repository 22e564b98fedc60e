#pragma once

#include <vector>

#include "data/config/cfbt_records.h"

/// The row tables, in file order, shared and read-only once loaded.
struct DataCfg final {
  static inline std::vector<cfbt_Background> cfbt_Backgrounds;
  static inline std::vector<cfbt_BattleTokenReward> cfbt_BattleTokenRewards;
  static inline std::vector<cfbt_Challenge> cfbt_Challenges;
  static inline std::vector<cfbt_ChallengeChest> cfbt_ChallengeChests;
  static inline std::vector<cfbt_ChallengePos> cfbt_ChallengePoss;
  static inline std::vector<cfbt_FreeGold> cfbt_FreeGolds;
  static inline std::vector<cfbt_Gift> cfbt_Gifts;
  static inline std::vector<cfbt_GiftStalls> cfbt_GiftStallss;
  static inline std::vector<cfbt_HeadFrame> cfbt_HeadFrames;
  static inline std::vector<cfbt_HeadInfo> cfbt_HeadInfos;
  static inline std::vector<cfbt_PropBuy> cfbt_PropBuys;
  static inline std::vector<cfbt_PVPFighterAI> cfbt_PVPFighterAIs;
  static inline std::vector<cfbt_SignIn> cfbt_SignIns;
  static inline std::vector<cfbt_StarChest> cfbt_StarChests;
  static inline std::vector<cfbt_Stores> cfbt_Storess;
  static inline std::vector<cfbt_Task> cfbt_Tasks;
  static inline std::vector<cfbt_Theme> cfbt_Themes;
  static inline std::vector<cfbt_Turntable> cfbt_Turntables;
  static inline std::vector<cfgAdventureLevel> cfgAdventureLevels;
  static inline std::vector<cfgDifficultyLevel> cfgDifficultyLevels;

  /// The constant tables and every row table, through the player's group. Once, after the group.
  static void Init();
  /// Only what the move of an older profile reads, before the player's group is known.
  static void InitLegacy();
};

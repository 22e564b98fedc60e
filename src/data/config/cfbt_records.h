/*
 * Declares plain structs that hold one row each; DataCfg loads a vector of them per table. Each
 * struct names its fields twice, once as members and once in RECORD, and the two lists must be
 * kept in step. Numbers start at zero, texts empty and flags false. Nothing is checked here: the
 * checks on reward texts and task kinds are made in DataCfg while loading.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/reflect.h"

// The rows of the configuration tables, one class per table, fields as the files name them.

struct cfbt_Background {
  // The yes-or-no columns are int here, while those of cfbt_Gift are bool.
  int id = 0, order = 0, festivalType = 0, isFree = 0, isSubscriptionUnlock = 0, lvUnlock = 0,
      buyUnlock = 0, isBattleTokenUnlock = 0, tipCondition = 0, isDefault = 0;
  RECORD(cfbt_Background, id, order, festivalType, isFree, isSubscriptionUnlock, lvUnlock,
         buyUnlock, isBattleTokenUnlock, tipCondition, isDefault)
};

// Both texts must pass the reward check; one unknown reward in either refuses the whole table
// read.
struct cfbt_BattleTokenReward {
  int id = 0;
  std::string ordinaryRewards, seniorRewards;
  RECORD(cfbt_BattleTokenReward, id, ordinaryRewards, seniorRewards)
};

struct cfbt_Challenge {
  int id = 0, isHellMode = 0, type = 0, lvNum = 0;
  std::string lvIds;
  RECORD(cfbt_Challenge, id, isHellMode, type, lvNum, lvIds)
};

// `rews` is checked as a reward text on loading.
struct cfbt_ChallengeChest {
  int id = 0, isHellMode = 0;
  std::string rews;
  RECORD(cfbt_ChallengeChest, id, isHellMode, rews)
};

struct cfbt_ChallengePos {
  int id = 0;
  std::string poses, bgName;
  RECORD(cfbt_ChallengePos, id, poses, bgName)
};

struct cfbt_FreeGold {
  int id = 0;
  std::string rew;
  int isChest = 0;
  RECORD(cfbt_FreeGold, id, rew, isChest)
};

// This table is loaded without a check on its contents, so code that uses a row has to allow for
// odd values.
struct cfbt_Gift {
  int id = 0;
  std::vector<int> storeIndex;
  int associationId = 0;
  std::string icon, popPrefab, showTime, showWeek, popConditions;
  /// Hours; -1 for an offer without a period.
  int continueTime = 0;
  bool isOnceBuy = false, isLoop = false, isUnlockAll = false;
  int popCycle = 0;
  RECORD(cfbt_Gift, id, storeIndex, associationId, icon, popPrefab, showTime, showWeek,
         popConditions, continueTime, isOnceBuy, isLoop, isUnlockAll, popCycle)
};

// Has no id column, unlike most tables here.
struct cfbt_GiftStalls {
  int stalls = 0, triggerType = 0;
  std::string giftIds;
  RECORD(cfbt_GiftStalls, stalls, triggerType, giftIds)
};

struct cfbt_HeadFrame {
  int id = 0;
  std::string bgpath, path;
  int islock = 0;
  std::string info;
  RECORD(cfbt_HeadFrame, id, bgpath, path, islock, info)
};

struct cfbt_HeadInfo {
  int id = 0, type = 0, gender = 0;
  std::string path;
  int islock = 0;
  std::string info;
  RECORD(cfbt_HeadInfo, id, type, gender, path, islock, info)
};

struct cfbt_PropBuy {
  /// A PropID.
  int id = 0, price = 0, num = 0;
  std::string Description;
  RECORD(cfbt_PropBuy, id, price, num, Description)
};

struct cfbt_PVPFighterAI {
  int id = 0, rankLv = 0;
  float st_min = 0, st_max = 0, sfail = 0, mt_min = 0, mt_max = 0, mfail = 0, et_min = 0,
        et_max = 0, efail = 0;
  RECORD(cfbt_PVPFighterAI, id, rankLv, st_min, st_max, sfail, mt_min, mt_max, mfail, et_min,
         et_max, efail)
};

struct cfbt_SignIn {
  int id = 0;
  std::string name, rew;
  RECORD(cfbt_SignIn, id, name, rew)
};

struct cfbt_StarChest {
  int id = 0, cNum = 0;
  std::string rew;
  RECORD(cfbt_StarChest, id, cNum, rew)
};

// `item` is the text checked as a reward. `price` is text too, whereas `usd` is a number.
struct cfbt_Stores {
  int index = 0;
  /// The store's product id is the part before the first "|".
  std::string id;
  int productType = 0, sType = 0, gType = 0;
  std::string name;
  int discount = 0;
  std::string price, item;
  float usd = 0;
  RECORD(cfbt_Stores, index, id, productType, sType, gType, name, discount, price, item, usd)
};

// `type` must equal one of the two ExternalTask::TaskType values Block and Lv, and the table needs
// at least one row of each; `rew` is checked as a reward.
struct cfbt_Task {
  int id = 0, type = 0, condition = 0;
  std::string rew, desc;
  RECORD(cfbt_Task, id, type, condition, rew, desc)
};

struct cfbt_Theme {
  int id = 0;
  std::string iconName;
  int isFree = 0, lvUnlock = 0, adUnlock = 0;
  RECORD(cfbt_Theme, id, iconName, isFree, lvUnlock, adUnlock)
};

// `rew` is checked on loading, `weight` is not.
struct cfbt_Turntable {
  int id = 0;
  std::string rew;
  int weight = 0;
  RECORD(cfbt_Turntable, id, rew, weight)
};

struct cfgAdventureLevel {
  int id = 0, level = 0;
  RECORD(cfgAdventureLevel, id, level)
};

// Loaded without a check on its rows, so `factor` may be any number, zero included.
struct cfgDifficultyLevel {
  int id = 0;
  float factor = 0;
  RECORD(cfgDifficultyLevel, id, factor)
};

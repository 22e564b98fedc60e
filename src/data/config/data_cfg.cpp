#include "data/config/data_cfg.h"

#include "data/config/const_tables.h"
#include "data/config/user_group_mgr.h"

namespace {

/// A missing table is empty; the game carries on without its rows.
template <class Row>
void Load(std::vector<Row>& rows, const std::string& file) {
  std::optional<std::vector<Row>> loaded = UserGroupMgr::I().LoadJson<std::vector<Row>>(file);
  if (!loaded) Log::Error("The table " + file + " is missing");
  rows = std::move(loaded).value_or(std::vector<Row>());
}

}  // namespace

void DataCfg::Init() {
  activity_const::Init();
  cf_const::Init();
  Load(cfbt_Backgrounds, "Json/cfbt_Background");
  Load(cfbt_BattleTokenRewards, "Json/cfbt_BattleTokenReward");
  Load(cfbt_Challenges, "Json/cfbt_Challenge");
  Load(cfbt_ChallengeChests, "Json/cfbt_ChallengeChest");
  Load(cfbt_ChallengePoss, "Json/cfbt_ChallengePos");
  Load(cfbt_FreeGolds, "Json/cfbt_FreeGold");
  Load(cfbt_Gifts, "Json/cfbt_Gift");
  Load(cfbt_GiftStallss, "Json/cfbt_GiftStalls");
  Load(cfbt_HeadFrames, "Json/cfbt_HeadFrame");
  Load(cfbt_HeadInfos, "Json/cfbt_HeadInfo");
  Load(cfbt_PropBuys, "Json/cfbt_PropBuy");
  Load(cfbt_PVPFighterAIs, "Json/cfbt_PVPFighterAI");
  Load(cfbt_SignIns, "Json/cfbt_SignIn");
  Load(cfbt_StarChests, "Json/cfbt_StarChest");
  Load(cfbt_Storess, "Json/cfbt_Stores");
  Load(cfbt_Tasks, "Json/cfbt_Task");
  Load(cfbt_Themes, "Json/cfbt_Theme");
  Load(cfbt_Turntables, "Json/cfbt_Turntable");
  Load(cfgAdventureLevels, "Json/cfgAdventureLevel");
  Load(cfgDifficultyLevels, "Json/cfgDifficultyLevel");
  difficulty_const::Init();
  gift_const::Init();
}

void DataCfg::InitLegacy() {
  cf_const::Init();
  Load(cfbt_Backgrounds, "Json/cfbt_Background");
  Load(cfbt_Themes, "Json/cfbt_Theme");
}

/*
 * Loads the configuration tables into DataCfg's row vectors and has the constant tables fill
 * themselves. Each row table goes through Load(), which reads it by way of UserGroupMgr and may
 * pass along a check that refuses unusable rows. Rewards() builds such a check for reward texts,
 * and HasEveryTaskKind() is the one for tasks.
 */
#include "data/config/data_cfg.h"

#include "data/config/const_tables.h"
#include "data/config/user_group_mgr.h"
#include "economy/reward/reward_rows.h"
#include "economy/tasks/task_mgr.h"

namespace {

/// A missing table is empty; the game carries on without its rows. A downloaded table that
/// `usable` refuses gives way to the packaged one.
template <class Row, class Usable>
void Load(std::vector<Row>& rows, const std::string& file, Usable usable) {
  std::optional<std::vector<Row>> loaded =
      UserGroupMgr::I().LoadJson<std::vector<Row>>(file, [&](const std::vector<Row>& read) {
        // Throwing is how the check reports a refusal to LoadJson.
        if (!usable(read)) throw JsonError("it names what the game does not have");
      });
  if (!loaded) Log::Error("The table " + file + " is missing");
  // The rows are replaced even when loading fails, so a second load of a missing table empties it;
  // the constant tables keep their old values instead.
  rows = std::move(loaded).value_or(std::vector<Row>());
}

template <class Row>
void Load(std::vector<Row>& rows, const std::string& file) {
  Load(rows, file, [](const std::vector<Row>&) { return true; });
}

/// Every row's reward texts name props that the game has.
template <class Row, class... Texts>
auto Rewards(Texts Row::*... texts) {
  // The member pointers are captured by value, as the check runs after this function has returned.
  // A row passes only if all of its listed texts do; a table without rows passes as well.
  return [=](const std::vector<Row>& read) {
    return std::all_of(read.begin(), read.end(),
                       [&](const Row& row) { return (IsKnownReward(row.*texts) && ...); });
  };
}

/// Each kind of task has rows, and no row is of a kind that the game lacks.
bool HasEveryTaskKind(const std::vector<cfbt_Task>& rows) {
  // The table stores the kind as a plain int, hence the cast.
  const auto has = [&](ExternalTask::TaskType kind) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const cfbt_Task& row) { return row.type == static_cast<int>(kind); });
  };
  // A table without rows fails here, because both kinds must be present.
  return has(ExternalTask::TaskType::Block) && has(ExternalTask::TaskType::Lv) &&
         std::all_of(rows.begin(), rows.end(), [](const cfbt_Task& row) {
           return row.type == static_cast<int>(ExternalTask::TaskType::Block) ||
                  row.type == static_cast<int>(ExternalTask::TaskType::Lv);
         });
}

}  // namespace

void DataCfg::Init() {
  activity_const::Init();
  cf_const::Init();
  Load(cfbt_Backgrounds, "Json/cfbt_Background");
  Load(cfbt_BattleTokenRewards, "Json/cfbt_BattleTokenReward",
       Rewards(&cfbt_BattleTokenReward::ordinaryRewards, &cfbt_BattleTokenReward::seniorRewards));
  Load(cfbt_Challenges, "Json/cfbt_Challenge");
  Load(cfbt_ChallengeChests, "Json/cfbt_ChallengeChest", Rewards(&cfbt_ChallengeChest::rews));
  Load(cfbt_ChallengePoss, "Json/cfbt_ChallengePos");
  Load(cfbt_FreeGolds, "Json/cfbt_FreeGold", Rewards(&cfbt_FreeGold::rew));
  Load(cfbt_Gifts, "Json/cfbt_Gift");
  Load(cfbt_GiftStallss, "Json/cfbt_GiftStalls");
  Load(cfbt_HeadFrames, "Json/cfbt_HeadFrame");
  Load(cfbt_HeadInfos, "Json/cfbt_HeadInfo");
  Load(cfbt_PropBuys, "Json/cfbt_PropBuy");
  Load(cfbt_PVPFighterAIs, "Json/cfbt_PVPFighterAI");
  Load(cfbt_SignIns, "Json/cfbt_SignIn", Rewards(&cfbt_SignIn::rew));
  Load(cfbt_StarChests, "Json/cfbt_StarChest", Rewards(&cfbt_StarChest::rew));
  Load(cfbt_Storess, "Json/cfbt_Stores", Rewards(&cfbt_Stores::item));
  // Both checks must hold; the kinds are looked at first, and the rewards only if those are right.
  Load(cfbt_Tasks, "Json/cfbt_Task", [](const std::vector<cfbt_Task>& rows) {
    return HasEveryTaskKind(rows) && Rewards(&cfbt_Task::rew)(rows);
  });
  Load(cfbt_Themes, "Json/cfbt_Theme");
  Load(cfbt_Turntables, "Json/cfbt_Turntable", Rewards(&cfbt_Turntable::rew));
  Load(cfgAdventureLevels, "Json/cfgAdventureLevel");
  Load(cfgDifficultyLevels, "Json/cfgDifficultyLevel");
  difficulty_const::Init();
  gift_const::Init();
}

// Loads just these three tables and leaves the others as they are, so code that runs after this
// alone cannot count on rewards, tasks or stores.
void DataCfg::InitLegacy() {
  cf_const::Init();
  Load(cfbt_Backgrounds, "Json/cfbt_Background");
  Load(cfbt_Themes, "Json/cfbt_Theme");
}

/*
 * Loads the settings of both boards on first use and starts the weekly board again when a new week
 * has begun.
 */
#include "economy/leaderboards/ranking_mgr.h"

#include "data/db.h"
#include "data/models/achievements.h"
#include "data/storage.h"
#include "framework/loading/load_mgr.h"
#include "framework/loading/storage_mgr.h"

namespace {

/// The Sunday on which the weekly board last started again.
constexpr const char* kWeekStart = "User_LocalRankWeek_StartTime";

// A missing file is recorded and replaced by a default configuration, so the boards still have
// one.
Ranking::Configuration Load(const std::string& file) {
  auto cfg = LoadMgr::LoadJson<Ranking::Configuration>(file);
  if (!cfg) RecordError("The leaderboard " + file + " is missing");
  return std::move(cfg).value_or(Ranking::Configuration());
}

}  // namespace

RankingMgr& RankingMgr::I() {
  static RankingMgr instance;
  // Rivals' names are also wanted by the looks of rivals, which may come first.
  if (!instance.loaded_) instance.Init();
  return instance;
}

void RankingMgr::Init() {
  // Set before loading, so a failed load is not tried again at every I().
  loaded_ = true;
  mgrStar.cfg = Load("Json/cfgRankingStar");
  mgrWeek.cfg = Load("Json/cfgRankingWeek");
}

void RankingMgr::CheckNewWeek(platform::DateTime today) {
  const platform::DateTime start = Ranking::WeekStart(today);
  const auto stored = platform::DateTime::TryParse(StorageMgr::GetString(kWeekStart, ""));
  // A start that is absent or unreadable also resets; one equal to this week's Sunday does not, so
  // repeated calls are harmless.
  if (!stored || *stored < start) ResetWeekData(start);
}

void RankingMgr::ResetWeekData(platform::DateTime weekStart) {
  Storage::SetRankingWeekUpdateTime(weekStart.ToString());
  Storage::SetRankingWeekLocalData({});
  DB::AchUser->SetSumWeekStar(0);
  // Written last: until this is stored, CheckNewWeek would reset again.
  StorageMgr::SetString(kWeekStart, weekStart.ToString());
}

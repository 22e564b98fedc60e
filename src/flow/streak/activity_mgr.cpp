/*
 * Runs the winning-streak event: which issue is current, how long the streak is and which chests
 * it has earned. Init loads the chest tables and the weekly timetable, and must come before
 * CheckIssue, which looks the stored issue up in them. CheckIssue keeps that issue or passes
 * through NextIssue to CreateIssue, which resets the progress. During an issue, AddWinningStreak
 * and ClearWinningStreak change the stored data and save it. The issue and the progress live in
 * DB::Activity, so this class holds only the tables.
 */
#include "flow/streak/activity_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/game/board_neighbours.h"
#include "board/level_mgr/level_manager_base.h"
#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/activity.h"
#include "data/storage.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/dialogs/tip_dialog.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/util/string_extend.h"
#include "services/analytics/sdk_analytics.h"

namespace Game::Activity::WinningStreak {

using platform::DateTime;

namespace {

ActivityIssue& Issue() { return DB::Activity->WinningStreakIssue(); }
ActivityData& Data() { return DB::Activity->WinningStreakData(); }

// Days from today to the row's weekday, 0 for today.
int DaysUntil(const IssueCfg& cfg, const DateTime& now) {
  // The remainder can be negative in C++, hence the second + 7 and % 7. From Saturday (6) to
  // Monday (1): -5 % 7 is -5, plus 7 is 2 days.
  return ((cfg.week - now.DayOfWeek()) % 7 + 7) % 7;
}

bool AnyStatus(RewardStatus status) {
  const std::vector<RewardStatus>& all = Data().rewardStatus;
  return std::find(all.begin(), all.end(), status) != all.end();
}

// The level being played, for the analytics: the newest one when no board is up.
int LevelNumber() { return (Global::pLevel ? Global::pLevel->nCurLv : Storage::MaxLevel()) + 1; }

}  // namespace

// Rows are split by '|' and their numbers by ',', in the order weekday, start hour, end hour. Each
// row has its own try block, so a bad one is logged and the rest are still read; numbers after the
// third are ignored.
std::vector<IssueCfg> ParseTimetable(const std::string& text) {
  std::vector<IssueCfg> rows;
  for (std::string_view row : StringExtend::Split(text, '|')) {
    try {
      const std::vector<int> v = StringExtend::ToInt(row, ',');
      // Thrown to reach the handler below, so a short row is reported like one that is not
      // numeric.
      if (v.size() < 3) throw std::out_of_range("three numbers are needed");
      rows.push_back({v[0], v[1], v[2]});
    } catch (const std::exception& error) {
      Log::Error(
          fmt::format("The streak timetable row \"{}\" is unreadable: {}", row, error.what()));
    }
  }
  return rows;
}

ActivityMgr& ActivityMgr::I() {
  static ActivityMgr instance;
  return instance;
}

ActivityMgr::ActivityMgr() {
  // The hook is installed when I() is first called. It may capture this because the single
  // instance is static and lives until the program ends.
  GameScene::neighbours.exitHint = [this](Action<> yes, Action<> no, const std::string& sign) {
    CreateExitHintDialog(std::move(yes), std::move(no), sign);
  };
}

void ActivityMgr::Init() {
  // Cleared first, so that a repeated Init leaves no issues from an earlier load.
  _datas.clear();
  using File = std::map<std::string, std::vector<DataCfg>>;
  const std::optional<File> file = LoadMgr::LoadJson<File>("Json/activityWinningStreak");
  if (!file) Log::Error("The winning-streak chests are missing");
  // A missing file counts as an empty table: CurDataCfg then returns no rows, and
  // ActivityDialog::Create opens nothing.
  for (const auto& [key, rows] : file.value_or(File())) {
    try {
      _datas[StringExtend::ParseInt(key)] = rows;
    } catch (const std::exception&) {
      Log::Error("The winning-streak issue \"" + key + "\" is not a number");
    }
  }
  _cfgs = ParseTimetable(activity_const::winningStreakDate);
}

const std::vector<DataCfg>& ActivityMgr::CurDataCfg() const {
  // An unknown issue id gives this shared empty list, so callers always get a valid reference.
  static const std::vector<DataCfg> none;
  const auto found = _datas.find(Issue().id);
  return found == _datas.end() ? none : found->second;
}

void ActivityMgr::CheckIssue() {
  ActivityIssue& issue = Issue();
  // An issue is kept only if its id is still in the table and both times are stored. Anything
  // else, such as a first start with no times, goes to NextIssue.
  if (_datas.count(issue.id) && !issue.startTime.empty() && !issue.endTime.empty()) {
    issue.RefreshTime();
    // A waiting chest holds an ended issue in place, because CreateIssue would wipe its status and
    // the reward with it.
    if (DateTime::Now() < issue.EndTime || AnyStatus(RewardStatus::Receive)) {
      ActivityData& data = Data();
      const size_t rows = CurDataCfg().size();
      // If the table has gained chests since the issue was stored, the new ones are added as not
      // reached and the existing statuses stay.
      if (data.rewardStatus.size() < rows) {
        data.rewardStatus.resize(rows, RewardStatus::None);
        DB::Activity->SaveWinningStreakData();
      }
      return;
    }
  }
  NextIssue();
}

// Picks the row whose weekday comes soonest. A row for today counts only before its end hour, and
// of rows equally near the last one listed wins.
void ActivityMgr::NextIssue() {
  if (_cfgs.empty()) {
    Log::Error("The winning-streak timetable is empty");
    return;
  }
  const DateTime now = DateTime::Now();
  // Larger than any result of DaysUntil, which lies between 0 and 6, so the first usable row is
  // taken.
  int best = 99;
  // The first row remains the choice when every row is for today and already past its end hour;
  // CreateIssue then moves it to next week.
  const IssueCfg* chosen = &_cfgs.front();
  for (const IssueCfg& cfg : _cfgs) {
    const int d = DaysUntil(cfg, now);
    if (d > best) continue;
    if (d > 0 || now.Hour() < cfg.endTime) {
      chosen = &cfg;
      best = d;
    }
  }
  CreateIssue(Issue().id + 1, *chosen);
}

void ActivityMgr::CreateIssue(int id, const IssueCfg& cfg) {
  const DateTime now = DateTime::Now();
  const int d = DaysUntil(cfg, now);
  // For a row that ends at 20 on its own weekday, a call at 19:00 gives today and one at 20:00
  // gives the same day next week.
  const DateTime day = DateTime::Today().AddDays(d == 0 && now.Hour() >= cfg.endTime ? 7 : d);
  ActivityIssue& issue = Issue();
  // Ids count up from issue to issue and go back to 1 after the last one in the table.
  issue.id = _datas.count(id) ? id : 1;
  issue.startTime = day.AddHours(cfg.startTime).ToString();
  issue.endTime = day.AddHours(cfg.endTime).ToString();
  DB::Activity->SaveWinningStreakIssue();

  ActivityData& data = Data();
  data.cur = data.max = 0;
  // CurDataCfg looks up the stored id, so the id has to be set above before the statuses are
  // sized.
  data.rewardStatus.assign(CurDataCfg().size(), RewardStatus::None);
  DB::Activity->SaveWinningStreakData();
  // Both pop-ups become due again, once each, for the new issue.
  DB::Activity->SetWinningStreakNotice(true);
  DB::Activity->SetWinningStreakDialog(true);
  // Issue times are stored as text; the StartTime and EndTime values used for comparisons are
  // brought up to date here.
  issue.RefreshTime();
}

bool ActivityMgr::IsUnlocked() const {
  return Storage::MaxLevel() >= activity_const::winningStreakUnlockLv;
}

bool ActivityMgr::IsActivityEnable() const {
  const DateTime now = DateTime::Now();
  // The start counts as inside the issue and the end as outside, so this and IsActivityOver are
  // never both true.
  return IsUnlocked() && Issue().StartTime <= now && now < Issue().EndTime;
}

bool ActivityMgr::IsActivityOver() const { return DateTime::Now() >= Issue().EndTime; }

bool ActivityMgr::IsHasReward() const { return AnyStatus(RewardStatus::Receive); }

bool ActivityMgr::IsAllRewardComplete() const {
  const std::vector<RewardStatus>& all = Data().rewardStatus;
  // Also true for an empty list, when the issue has no chests.
  return std::all_of(all.begin(), all.end(),
                     [](RewardStatus status) { return status == RewardStatus::Complete; });
}

bool ActivityMgr::IsActivityNotice() const {
  const DateTime now = DateTime::Now();
  // CreateIssue schedules at most seven days ahead, so an equal day of the month means today.
  return IsUnlocked() && now < Issue().StartTime && now.Day() == Issue().StartTime.Day();
}

void ActivityMgr::AddWinningStreak() {
  if (!IsActivityEnable()) return;
  ActivityData& data = Data();
  // Only chests still at None move to Receive, so a streak that is lost and built again does not
  // give a chest twice. With conditions 3 and 5, the third win makes the first chest wait and the
  // fifth the second.
  data.cur += 1;
  data.max = std::max(data.max, data.cur);
  const std::vector<DataCfg>& rows = CurDataCfg();
  for (size_t i = 0; i < rows.size() && i < data.rewardStatus.size(); ++i)
    if (data.rewardStatus[i] == RewardStatus::None && rows[i].condition <= data.cur)
      data.rewardStatus[i] = RewardStatus::Receive;
  DB::Activity->SaveWinningStreakData();
  SDKAnalytics::I()
      .Track("Activity_Victories_Victory")
      .Add("Level_ID", LevelNumber())
      .Add("VictoryNum", data.cur)
      .Add("VictoryMaxNum", data.max)
      .IsNew()
      .Send(false);
}

void ActivityMgr::ClearWinningStreak(const std::string& sign) {
  if (!IsActivityEnable()) return;
  ActivityData& data = Data();
  // Sent before the reset, so that the event carries the length of the streak that was lost.
  SDKAnalytics::I()
      .Track("Activity_Victories_Fail")
      .Add("VictoryFailType", sign)
      .Add("Level_ID", LevelNumber())
      .Add("VictoryNum", data.cur)
      .Add("VictoryMaxNum", data.max)
      .IsNew()
      .Send(false);
  // Only the current streak is lost; the best streak and the chests already earned stay.
  data.cur = 0;
  DB::Activity->SaveWinningStreakData();
}

void ActivityMgr::CreateExitHintDialog(engine::Action<> cbYes, engine::Action<> cbNo,
                                       const std::string& sign) {
  const bool newest = Global::pLevel && Global::pLevel->nCurLv == Storage::MaxLevel();
  // Leaving goes ahead without a question in a challenge level, in a level that is not the newest,
  // or outside the running issue, and the streak is left alone.
  if (Global::isChallengeLv || !newest || !IsActivityEnable()) {
    cbYes();
    return;
  }
  // With every chest opened there is nothing left to win, so the player is not asked, but the
  // streak still ends.
  if (IsAllRewardComplete()) {
    cbYes();
    ClearWinningStreak(sign);
    return;
  }
  TipDialog& dialog =
      SceneMgr::AddTopNode<TipDialog>("Prefab/Activity/WinningStreak/ActivityHintDialog");
  // Free: the answer must be acted on after the dialog has gone.
  dialog.Show(engine::Action<bool>([cbYes, cbNo, sign](bool yes) {
    // Answering no keeps the streak; only yes leaves the level and breaks it.
    if (!yes) {
      cbNo();
      return;
    }
    cbYes();
    ActivityMgr::I().ClearWinningStreak(sign);
  }));
}

void ActivityMgr::CreateNoticeDialog() {
  SceneMgr::AddTopNode<DialogShow>("Prefab/Activity/WinningStreak/ActivityNoticeDialog");
  // Marks the notice as shown, so EntryPopUp does not bring it up again for this issue.
  DB::Activity->SetWinningStreakNotice(false);
}

}  // namespace Game::Activity::WinningStreak

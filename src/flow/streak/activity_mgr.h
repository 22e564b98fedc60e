#pragma once

#include <map>
#include <vector>

#include "engine/core/action.h"
#include "platform/reflect.h"

namespace Game::Activity::WinningStreak {

/// A chest of an issue: it opens once the streak reaches `condition`.
struct DataCfg {
  int condition = 0;
  /// Pairs of prop id and count.
  std::vector<std::vector<int>> reward;
  RECORD(DataCfg, condition, reward)
};

/// A row of the weekly timetable: weekday (Sunday 0) and the hours after its midnight.
struct IssueCfg {
  int week = 0;
  int startTime = 0;
  int endTime = 0;
};

/// The timetable, read from its text; rows that do not read are left out and reported.
std::vector<IssueCfg> ParseTimetable(const std::string& text);

/// The weekly winning-streak event: its issues, the streak of newest normal levels won in a row
/// and the chests that the streak opens.
class ActivityMgr final {
 public:
  static ActivityMgr& I();

  /// Reads the chests and the timetable; after the tables.
  void Init();
  /// Keeps the stored issue while it runs or a chest waits, else schedules the next.
  void CheckIssue();

  const std::vector<DataCfg>& CurDataCfg() const;
  bool IsActivityEnable() const;
  bool IsActivityOver() const;
  bool IsHasReward() const;
  bool IsAllRewardComplete() const;
  /// The issue starts later today.
  bool IsActivityNotice() const;

  /// The newest normal level was won.
  void AddWinningStreak();
  /// The streak breaks; `sign` says how, for the analytics.
  void ClearWinningStreak(const std::string& sign);
  /// Before the player leaves the newest level: asks when a streak is at stake.
  void CreateExitHintDialog(engine::Action<> cbYes, engine::Action<> cbNo, const std::string& sign);
  void CreateNoticeDialog();

  std::map<int, std::vector<DataCfg>> _datas;
  std::vector<IssueCfg> _cfgs;

 private:
  /// Takes the board's question before it leaves the newest level.
  ActivityMgr();
  void NextIssue();
  void CreateIssue(int id, const IssueCfg& cfg);
  bool IsUnlocked() const;
};

}  // namespace Game::Activity::WinningStreak

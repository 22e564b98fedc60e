#pragma once

#include "data/store/abs_data_model.h"

namespace Game::Activity::WinningStreak {

enum class RewardStatus { None = 0, Receive = 1, Complete = 2 };

/// One period of the winning-streak event.
struct ActivityIssue {
  int id = 0;
  /// In the locale-free date form; empty in a new record.
  std::string startTime;
  std::string endTime;
  /// Parsed copies of the two texts, which RefreshTime fills; not stored.
  DateTime StartTime;
  DateTime EndTime;

  /// An empty text gives the zero date; when either text fails to parse, both are the zero date.
  void RefreshTime();
  RECORD(ActivityIssue, id, startTime, endTime)
};

/// The streak progress of a period.
struct ActivityData {
  int cur = 0;
  int max = 0;
  std::vector<RewardStatus> rewardStatus;

  RewardStatus GetRewardStatus(int index) const;
  /// Past the end it changes nothing; it saves nothing either way.
  void SetRewardStatus(int index, RewardStatus value);
  RECORD(ActivityData, cur, max, rewardStatus)
};

}  // namespace Game::Activity::WinningStreak

namespace DataCenter {

class IActivity : public AbsDataModel {
 public:
  using ActivityIssue = Game::Activity::WinningStreak::ActivityIssue;
  using ActivityData = Game::Activity::WinningStreak::ActivityData;

  IActivity() { IActivity::InitData(); }
  void InitData() override {
    winningStreakIssue = {};
    winningStreakData = {};
    winningStreakNotice = winningStreakDialog = false;
  }

  DB_RECORD(ActivityIssue, winningStreakIssue, WinningStreakIssue)
  DB_RECORD(ActivityData, winningStreakData, WinningStreakData)
  DB_PROP(bool, winningStreakNotice, WinningStreakNotice)
  DB_PROP(bool, winningStreakDialog, WinningStreakDialog)

 protected:
  ActivityIssue winningStreakIssue;
  ActivityData winningStreakData;
  bool winningStreakNotice;
  bool winningStreakDialog;

  DB_FIELDS(IActivity, winningStreakIssue, winningStreakData, winningStreakNotice,
            winningStreakDialog)
};

class Activity final : public IActivity {
 public:
  static constexpr const char* kName = "Activity";
};

}  // namespace DataCenter

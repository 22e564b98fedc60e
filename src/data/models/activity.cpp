/*
 * Guards the winning-streak records against bad dates and indexes, so that callers need no checks
 * of their own. The changes stay in memory until the owner saves the record.
 */
#include "data/models/activity.h"

#include "framework/loading/storage_mgr.h"

namespace Game::Activity::WinningStreak {

void ActivityIssue::RefreshTime() {
  const auto parse = [](const std::string& text) -> std::optional<DateTime> {
    return text.empty() ? std::optional(DateTime()) : DateTime::TryParse(text);
  };
  const std::optional<DateTime> start = parse(startTime);
  const std::optional<DateTime> end = parse(endTime);
  // Both or neither: a valid start beside an unreadable end is dropped too, so no half-known
  // period remains.
  StartTime = start && end ? *start : DateTime();
  EndTime = start && end ? *end : DateTime();
}

RewardStatus ActivityData::GetRewardStatus(int index) const {
  return index >= 0 && index < static_cast<int>(rewardStatus.size()) ? rewardStatus[index]
                                                                     : RewardStatus::None;
}

void ActivityData::SetRewardStatus(int index, RewardStatus value) {
  // The list never grows here, so it must be given its length beforehand.
  if (index >= 0 && index < static_cast<int>(rewardStatus.size())) rewardStatus[index] = value;
}

}  // namespace Game::Activity::WinningStreak

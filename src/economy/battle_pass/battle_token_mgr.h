#pragma once

#include "framework/prelude.h"
#include "platform/date_time.h"

struct cfbt_BattleTokenReward;

/// Where battle-pass points come from.
enum class TokenProduceSpot { Park = 0, Challenge = 1, Ordinary = 2 };

/// One grade as shown: its rewards, and the bits of `BattleTokenMgr::GetState`.
struct BattleTokenInfo {
  const cfbt_BattleTokenReward* cfg = nullptr;
  int state = 0;
};

/// The season's track of grades: won levels give points, five points make a grade, and each grade
/// holds a free reward and one that needs the premium track.
class BattleTokenMgr final {
 public:
  static constexpr int kFreeClaimed = 1, kPremiumOpen = 2, kPremiumClaimed = 4;

  /// Reads the season from the configuration; a date that does not read is now.
  void Init();
  bool JudgeShow() const;
  /// Whole seconds to the season's end, 0 once past.
  int GetSurTime() const;
  bool IsUnlockSenior() const;
  void SetIsUnlockSenior(bool value);
  void AddNum(TokenProduceSpot spot);
  int GetState(int grade) const;
  std::vector<BattleTokenInfo> GetInfos() const;
  bool JudgeHasCanReceive() const;
  /// Grants one side of a grade once, through the reward dialog; `cback` runs when it closes.
  void Receive(int grade, bool isSenior, Action<> cback);
  /// The grade's row: the last one for grades beyond the table. None for an empty table.
  static const cfbt_BattleTokenReward* Row(int grade);

  bool isHasNewUpgrade = false;
  DateTime sTime, eTime;
  int maxGrade = 50;
  int minGrade = 0;
  int exp = 5;
};

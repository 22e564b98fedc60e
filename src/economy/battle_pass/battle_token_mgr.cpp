/*
 * Turns calls to AddNum into points and grades of a season, and hands out each grade's free and
 * premium reward. Init has to set the season window first, because JudgeShow tests it and AddNum
 * does nothing outside it. Progress, claims and the premium flag live in DB::BattleToken; GetState
 * folds claims and flag into one number for GetInfos and JudgeHasCanReceive.
 */
#include "economy/battle_pass/battle_token_mgr.h"

#include <cmath>

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "data/storage.h"
#include "economy/reward/reward_type.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "services/adverts/placements.h"
#include "services/analytics/sdk_analytics.h"

namespace {

DateTime SeasonEdge(size_t index) {
  const auto& range = cf_const::rangeBattleTokenTime;
  return MDateTime::Parse(index < range.size() ? range[index] : "");
}

int Claimed(int grade) {
  const int* bits = DB::BattleToken->ReceivedRewards().Find(grade);
  return bits ? *bits : 0;
}

}  // namespace

void BattleTokenMgr::Init() {
  sTime = SeasonEdge(0);
  eTime = SeasonEdge(1);
}

bool BattleTokenMgr::JudgeShow() const {
  const DateTime now = DateTime::Now();
  return Storage::MaxLevel() >= cf_const::unLockBattleToken && sTime < now && now < eTime;
}

int BattleTokenMgr::GetSurTime() const {
  const double seconds = (eTime - DateTime::Now()).TotalSeconds();
  // Rounded to the nearest second, so 0.4 seconds left reads 0 although the season is still open.
  return seconds > 0 ? static_cast<int>(std::lround(seconds)) : 0;
}

bool BattleTokenMgr::IsUnlockSenior() const { return DB::BattleToken->IsUnlock(); }
void BattleTokenMgr::SetIsUnlockSenior(bool value) { DB::BattleToken->SetIsUnlock(value); }

void BattleTokenMgr::AddNum(TokenProduceSpot spot) {
  // Cleared before the season check, so the flag speaks of the latest call alone, even one out of
  // season.
  isHasNewUpgrade = false;
  if (!JudgeShow()) return;
  DataCenter::BattleToken& token = *DB::BattleToken;
  const int points = token.SurNum() + (spot == TokenProduceSpot::Challenge ? 2 : 1);
  // With 4 points left over at grade 7, a Challenge makes 6: one grade up to 8, and 1 point
  // carried. At maxGrade the remainder is dropped to 0.
  const int newGrade = std::clamp(token.CurGrade() + points / exp, minGrade, maxGrade);
  token.SetSurNum(newGrade == maxGrade ? 0 : points % exp);
  if (newGrade > token.CurGrade()) {
    token.SetCurGrade(newGrade);
    isHasNewUpgrade = true;
  }
}

int BattleTokenMgr::GetState(int grade) const {
  // The sum acts as an OR because Receive stores bits 1 and 4, leaving 2 for the premium flag:
  // free claimed with premium open is 2 + 1 = 3.
  return (IsUnlockSenior() ? kPremiumOpen : 0) + Claimed(grade);
}

std::vector<BattleTokenInfo> BattleTokenMgr::GetInfos() const {
  std::vector<BattleTokenInfo> infos;
  for (int grade = minGrade; grade <= maxGrade; ++grade)
    infos.push_back({Row(grade), GetState(grade)});
  return infos;
}

bool BattleTokenMgr::JudgeHasCanReceive() const {
  // Grades above the current one do not count, and the premium side counts just while that track
  // is open.
  for (int grade = minGrade; grade <= DB::BattleToken->CurGrade(); ++grade) {
    const int state = GetState(grade);
    if (!(state & kFreeClaimed)) return true;
    if ((state & kPremiumOpen) && !(state & kPremiumClaimed)) return true;
  }
  return false;
}

void BattleTokenMgr::Receive(int grade, bool isSenior, Action<> cback) {
  if (grade < minGrade || grade > maxGrade) return;
  const int bit = isSenior ? kPremiumClaimed : kFreeClaimed;
  const int bits = Claimed(grade);
  if (bits & bit) return;
  const cfbt_BattleTokenReward* row = Row(grade);
  if (!row) return;
  // Stored before the dialog opens, so a repeated call stops at the bit test. Adding is exact
  // because that test found the bit clear.
  DB::BattleToken->SetReceivedRewards(grade, bits + bit);
  Global::CreateRewardDialog(isSenior ? row->seniorRewards : row->ordinaryRewards, "",
                             std::move(cback), REWARD_PLACE::None, RewardType::None, "BattleToken");
  SDKAnalytics::I()
      .Track("Pass_Reward")
      .Add("PassLevel", grade)
      .Add("Type", isSenior ? "Power" : "General")
      .IsNew()
      .Send(false);
}

const cfbt_BattleTokenReward* BattleTokenMgr::Row(int grade) {
  const auto& rows = DataCfg::cfbt_BattleTokenRewards;
  if (rows.empty()) return nullptr;
  return &rows[std::min<size_t>(static_cast<size_t>(std::max(grade, 0)), rows.size() - 1)];
}

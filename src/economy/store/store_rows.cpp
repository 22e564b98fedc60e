/*
 * Works out what a purchase grants, from strings and numbers alone.
 */
#include "economy/store/store_rows.h"

#include "data/wallet/prop_id.h"

std::vector<RewardRow> BoostedRows(const std::string& item, int bonusPercent) {
  std::vector<RewardRow> rows = ParseRewardRows(item);
  const float multiple = static_cast<float>(bonusPercent) / 100;
  for (RewardRow& row : rows)
    if (IsWalletRow(row.id)) row.count = BoostedCount(row.count, multiple);
  return rows;
}

int BoostedCount(int count, float vipMultiple) {
  // Only the bonus is truncated: 5 with 0.5 gives 2 + 5 = 7.
  return static_cast<int>(vipMultiple * static_cast<float>(count)) + count;
}

std::string PigReward(int pigGold, int pigPremiums) {
  // 300 and 50 give "0|300,0|50".
  std::string reward = "0|" + std::to_string(pigGold);
  if (pigPremiums > 0) reward += ",0|" + std::to_string(pigPremiums);
  return reward;
}

// An id without '|' is returned whole.
std::string ProductId(const std::string& rowId) { return rowId.substr(0, rowId.find('|')); }

#include "economy/reward/reward_rows.h"

#include <cstdlib>
#include <stdexcept>

#include "data/wallet/prop_mng.h"
#include "framework/util/string_extend.h"
#include "platform/log.h"

std::vector<RewardRow> ParseRewardRows(const std::string& rew) {
  const auto grid = StringExtend::ToInt(rew, 2, ',', '|');
  if (!grid) throw std::invalid_argument("an empty reward");
  std::vector<RewardRow> rows;
  for (const std::vector<int>& row : *grid)
    rows.push_back({static_cast<PropID>(row[0]), std::abs(row[1]), row[1] <= 0});
  return rows;
}

bool IsWalletRow(PropID id) {
  switch (id) {
    case PropID::ExeAd:
    case PropID::Theme:
    case PropID::HeadFrame:
    case PropID::HeadInfo:
    case PropID::Bg: return false;
    default: return true;
  }
}

std::vector<int> GrantRewardRows(PropMng& wallet, const std::vector<RewardRow>& rows,
                                 const std::string& s_sign) {
  std::vector<int> before;
  for (const RewardRow& row : rows) {
    if (IsWalletRow(row.id)) {
      before.push_back(wallet.Modify(row.id, row.count, false, s_sign));
      continue;
    }
    // Frames, avatar parts and backgrounds are unlocked by their own managers, which do not
    // exist yet; the tables of this game give none of them.
    if (row.id != PropID::ExeAd && row.id != PropID::Theme)
      platform::Log::Error("No one unlocks reward item " +
                           std::to_string(static_cast<int>(row.id)));
    before.push_back(0);
  }
  return before;
}

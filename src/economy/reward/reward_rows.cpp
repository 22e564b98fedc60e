/*
 * Turns a reward's text into rows and hands them to the player. The parsed rows serve both the
 * check of a table's text and the grant, which splits them between the wallet and the owners of
 * frames, avatar parts and backgrounds.
 */
#include "economy/reward/reward_rows.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "data/wallet/prop_mng.h"
#include "economy/avatars/head_mrg.h"
#include "economy/backgrounds/bg_mgr.h"
#include "framework/global.h"
#include "framework/util/string_extend.h"
#include "platform/log.h"

std::vector<RewardRow> ParseRewardRows(const std::string& rew) {
  const auto grid = StringExtend::ToInt(rew, 2, ',', '|');
  if (!grid) throw std::invalid_argument("an empty reward");
  std::vector<RewardRow> rows;
  // The sign carries the mark: "2|-3" becomes prop 2 with a count of 3, marked as an extra.
  for (const std::vector<int>& row : *grid)
    rows.push_back({static_cast<PropID>(row[0]), std::abs(row[1]), row[1] <= 0});
  return rows;
}

bool IsKnownReward(const std::string& rew) {
  if (rew.empty()) return true;
  try {
    const std::vector<RewardRow> rows = ParseRewardRows(rew);
    return std::all_of(rows.begin(), rows.end(), [](const RewardRow& row) {
      bool known = false;
      // The cast in ParseRewardRows takes whatever number the text holds, so the id is looked up
      // among the real enumerators here.
      ForEachEnumerator<PropID>([&](const char*, PropID id) { known = known || id == row.id; });
      return known;
    });
  } catch (const std::invalid_argument&) {
    return false;
  }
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
      // Rows of the same prop build on each other: from 500, rows of 100 and 50 return 500 and
      // 600.
      before.push_back(wallet.Modify(row.id, row.count, false, s_sign));
      continue;
    }
    // Frames, avatar parts and backgrounds carry their id in the count.
    if (row.id == PropID::HeadFrame) Global::pHeadMrg->SetUnLockHeadFrame(row.count, true, false);
    if (row.id == PropID::HeadInfo) Global::pHeadMrg->SetUnLockHeadInfo(row.count, true);
    if (row.id == PropID::Bg) Global::pBg->Save(row.count);
    // The 0 keeps the result index for index with the rows.
    before.push_back(0);
  }
  return before;
}

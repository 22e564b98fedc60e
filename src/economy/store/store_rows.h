#pragma once

#include <string>
#include <vector>

#include "economy/reward/reward_rows.h"

// What a purchase grants, as plain values.

/// The store's own packs grow by the subscriber's bonus in percent; the count is computed in
/// single precision and truncated. Rows that unlock something keep their id in the count.
std::vector<RewardRow> BoostedRows(const std::string& item, int bonusPercent);
/// The count that a store cell shows and a purchase grants with the factor `vipMultiple`.
int BoostedCount(int count, float vipMultiple);
/// The pig bank's product: what the bank holds, and its extra gold as a second row when there is
/// any. Built from the profile at the grant, so a purchase delivered after a restart is right.
std::string PigReward(int pigGold, int pigPremiums);
/// "zellora.coins|old" is the store's product "zellora.coins".
std::string ProductId(const std::string& rowId);

#pragma once

#include <string>
#include <vector>

#include "data/wallet/prop_id.h"

class PropMng;

/// One row of a reward: a prop and its count. For a frame, an avatar part or a background the
/// count is the item's id. A subscription extra is written as a count of 0 or below.
struct RewardRow {
  PropID id = PropID::Money;
  int count = 0;
  bool isVipReward = false;
};

/// "0|100,2|1": rows of prop and count. Throws std::invalid_argument on a text that does not read,
/// and on an empty one, which rewards nothing.
std::vector<RewardRow> ParseRewardRows(const std::string& rew);
/// Whether a table's reward text can be granted: it reads and names only props that the game has.
/// An empty text, which rewards nothing, passes.
bool IsKnownReward(const std::string& rew);
/// Rows of the wallet's own props, which a double offer may grant a second time.
bool IsWalletRow(PropID id);
/// Grants each row once, in order, without announcing it; returns each row's count before.
std::vector<int> GrantRewardRows(PropMng& wallet, const std::vector<RewardRow>& rows,
                                 const std::string& s_sign);

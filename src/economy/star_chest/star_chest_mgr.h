#pragma once

#include "framework/prelude.h"
#include "platform/random.h"

struct cfbt_StarChest;

/// Stars won on normal levels fill a chest; a full chest is opened through the reward dialog and
/// the next one chosen: the first `cf_const.fixedStarChest` rows in order, later ones at random.
class StarChestMgr final {
 public:
  int Star() const;
  void SetStar(int value);
  /// The current chest. A stored id that the table no longer has is replaced by a new choice.
  /// Needs a table with at least one row.
  const cfbt_StarChest& Get();
  bool IsCanReceive();
  /// Grants `cfg` (the current chest when none) and moves on to the next chest at once.
  void OpenRewardDialog(const cfbt_StarChest* cfg, Action<> callback);
  /// Starts the next chest without a reward.
  const cfbt_StarChest& Receive();
  const cfbt_StarChest& _randomCfg(platform::Random& random = platform::Random::Shared());
};

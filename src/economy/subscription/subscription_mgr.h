#pragma once

#include "framework/prelude.h"

struct cfbt_Stores;

/// The benefits of the subscription; the names are part of their preference keys.
enum class SubscriptionRewardType {
  TemporaryExeAd = 0,
  StoreRewardIncrease = 1,
  InfinitePhysical = 2,
  UnlockBg = 3,
  FreeEnterHellChallenge = 4,
  SignRewardRandomOne = 5,
  HeadFrameUnlock = 6,
};
ENUM_NAMES(SubscriptionRewardType, TemporaryExeAd, StoreRewardIncrease, InfinitePhysical, UnlockBg,
           FreeEnterHellChallenge, SignRewardRandomOne, HeadFrameUnlock)

/// The held subscription and the value of each benefit. They are kept on the device only, and
/// cleared when the purchase service no longer reports the subscription.
class SubscriptionMgr final {
 public:
  /// The stored value; 0 when absent. It does not ask whether the player is subscribed.
  int GetReward(SubscriptionRewardType type) const;
  bool JudgeSubscribed() const { return !SubscribedId().empty(); }
  std::string SubscribedId() const;
  void SetSubscribedId(const std::string& id);
  /// Stores each benefit of a subscription row's "benefit|value,…".
  void SetReward(const std::string& reward);
  void CancelSubscription();
  static std::vector<const cfbt_Stores*> GetSubscription();

  /// Levels won in this run; the main menu offers the subscription after enough of them.
  int completeLvNum = 0;
  /// Whether the main menu should offer the subscription now; restarts the count when it is due.
  bool ConsiderOffer();
};

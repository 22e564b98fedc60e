#pragma once

#include <string>
#include <vector>

#include "data/wallet/prop_id.h"

struct cfbt_PropBuy;

/// The wallet: the one way to read and change gold and props. Every change is announced as
/// "Update" + the prop's name with the old and the new count, before the new count is stored.
class PropMng final {
 public:
  /// 0 for a prop the wallet has never held.
  int GetProp(PropID id) const;
  int money() const { return GetProp(PropID::Money); }
  int refresh() const { return GetProp(PropID::Refresh); }
  int hint() const { return GetProp(PropID::Hint); }
  int atlas() const { return GetProp(PropID::Atlas); }
  int magicstick() const { return GetProp(PropID::MagicStick); }
  int pvpticket() const { return GetProp(PropID::PVPTicket); }

  /// Adds `n_value`, which may be negative, without a bound: callers check the balance first.
  /// Returns the count before the change. `s_sign` names its source for analytics.
  int Modify(PropID id, int n_value, bool b_update, const std::string& s_sign);
  /// Each row (prop, count) of a reward grid; the old counts in row order.
  std::vector<int> Modifys(const std::vector<std::vector<int>>& rews, bool b_update,
                           const std::string& s_sign);

  // For the labels only: nothing is stored.
  void ModifyShow(PropID id) const;
  void ModifyShow(PropID id, int n_raw) const;
  void ModifyShow(PropID id, int n_raw, int n_count) const;
  /// Also steps `n_raw` on, so that a caller can walk a shown count through several grants.
  void ModifyShow(PropID id, int* n_raw, int n_count) const;

  /// The prop's price row; none without one.
  const cfbt_PropBuy* GetBuy(PropID id) const;
  int GetPrice(PropID id) const;

  /// The wallet keeps nothing of its own, so a reloaded profile needs nothing here.
  void Init() {}
  void TrackItemBuy(PropID, int, const std::string&) {}
};

/*
 * Reads and changes the counts kept in DB::Backpack, where the enum name of a PropID is the key. A
 * change runs in a fixed order: read the old count, announce it if asked, store the new one, then
 * report to analytics. The ModifyShow overloads emit the same event without storing, so labels can
 * be moved apart from the wallet.
 */
#include "data/wallet/prop_mng.h"

#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/backpack.h"
#include "data/models/user.h"
#include "framework/events/dispatcher_mgr.h"
#include "services/analytics/sdk_analytics.h"

int PropMng::GetProp(PropID id) const {
  const int* count = DB::Backpack->Prop().Find(EnumName(id));
  return count ? *count : 0;
}

// With 5 hints and `n_value` -2 this emits "UpdateHint" with 5 and 3, stores 3 and returns 5.
int PropMng::Modify(PropID id, int n_value, bool b_update, const std::string& s_sign) {
  const std::string name = EnumName(id);
  const int old = GetProp(id);
  const int now = old + n_value;
  // Listeners take the new count from the event: the wallet still holds the old one.
  if (b_update) DispatcherMgr::Emit("Update" + name, old, now);
  DB::Backpack->SetProp(name, now);

  SDKAnalytics& analytics = SDKAnalytics::I();
  analytics.Track("").Add(name + "Num", now).UserSet();
  // A change of 0 has still been stored, and announced if asked, but counts as neither a gain nor
  // a use.
  if (n_value == 0) return old;
  if (id == PropID::Money)
    analytics.Track(n_value > 0 ? "Get_Coins" : "Use_Coins")
        .Add("CoinNum", std::abs(n_value))
        .Add("Type", s_sign)
        .IsNew()
        .Add("Level_ID", DB::User->Maxlv())
        .Send(false);
  else if (n_value > 0)
    analytics.TrackItemBuy(id, n_value, s_sign);
  else
    analytics.TrackItemUser(id, -n_value);
  return old;
}

std::vector<int> PropMng::Modifys(const std::vector<std::vector<int>>& rews, bool b_update,
                                  const std::string& s_sign) {
  std::vector<int> olds;
  olds.reserve(rews.size());
  // Rows take effect one after another, so a prop listed twice reports a second old count that
  // includes the first grant.
  for (const std::vector<int>& row : rews)
    olds.push_back(Modify(static_cast<PropID>(row.at(0)), row.at(1), b_update, s_sign));
  return olds;
}

void PropMng::ModifyShow(PropID id) const { ModifyShow(id, GetProp(id)); }

// The wallet supplies the end of the count, so the change must be stored before this is called.
void PropMng::ModifyShow(PropID id, int n_raw) const {
  DispatcherMgr::Emit("Update" + EnumName(id), n_raw, GetProp(id));
}

void PropMng::ModifyShow(PropID id, int n_raw, int n_count) const {
  DispatcherMgr::Emit("Update" + EnumName(id), n_raw, n_raw + n_count);
}

// From a shown 10, grants of 3 and 4 emit 10 to 13 and then 13 to 17, leaving 17 in `n_raw`.
void PropMng::ModifyShow(PropID id, int* n_raw, int n_count) const {
  ModifyShow(id, *n_raw, n_count);
  *n_raw += n_count;
}

const cfbt_PropBuy* PropMng::GetBuy(PropID id) const {
  for (const cfbt_PropBuy& row : DataCfg::cfbt_PropBuys)
    if (row.id == static_cast<int>(id)) return &row;
  return nullptr;
}

// 0 stands for a missing row as well as a price of 0; GetBuy tells them apart.
int PropMng::GetPrice(PropID id) const {
  const cfbt_PropBuy* row = GetBuy(id);
  return row ? row->price : 0;
}

/*
 * Keeps the star count and the chest id in the user profile, so the manager holds no state of its
 * own. Reading the current chest may write: an unset or vanished id is replaced by a new choice,
 * which is stored. Opening a chest passes its reward to the dialog, then empties the stars and
 * moves on.
 */
#include "economy/star_chest/star_chest_mgr.h"

#include <stdexcept>

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/user.h"
#include "economy/reward/reward_type.h"
#include "framework/global.h"
#include "services/adverts/placements.h"

namespace {

const cfbt_StarChest* Find(int id) {
  for (const cfbt_StarChest& row : DataCfg::cfbt_StarChests)
    if (row.id == id) return &row;
  return nullptr;
}

}  // namespace

int StarChestMgr::Star() const { return DB::User->ScStar(); }

void StarChestMgr::SetStar(int value) { DB::User->SetScStar(value); }

const cfbt_StarChest& StarChestMgr::Get() {
  if (DB::User->Scid() != -1)
    if (const cfbt_StarChest* row = Find(DB::User->Scid())) return *row;
  if (DB::User->Scid() != -1) {
    // The table changed under a stored chest: the chest starts again from the first random row.
    Log::Warning("Star chest " + std::to_string(DB::User->Scid()) + " is gone");
    // With this id the choice below skips the ordered rows and draws at random.
    DB::User->SetScid(cf_const::fixedStarChest);
  }
  return _randomCfg();
}

void StarChestMgr::OpenRewardDialog(const cfbt_StarChest* cfg, Action<> callback) {
  const cfbt_StarChest& row = cfg ? *cfg : Get();
  const REWARD_PLACE place = DB::User->ScReceive() ? REWARD_PLACE::None : REWARD_PLACE::AdBoxDouble;
  Global::CreateRewardDialog(row.rew, "", std::move(callback), place, RewardType::Star, "");
  // The place was read above, so clearing the flag changes only later chests.
  if (DB::User->ScReceive()) DB::User->SetScReceive(false);
  SetStar(0);
  _randomCfg();
}

const cfbt_StarChest& StarChestMgr::Receive() {
  SetStar(0);
  return _randomCfg();
}

const cfbt_StarChest& StarChestMgr::_randomCfg(platform::Random& random) {
  const auto& rows = DataCfg::cfbt_StarChests;
  if (rows.empty()) throw std::logic_error("the star chest table is empty");
  const int n = static_cast<int>(rows.size());
  const int s = DB::User->Scid();
  const int f = std::min(cf_const::fixedStarChest, n - 1);
  // The stored id doubles as the index of the next row. With 10 rows and `fixedStarChest` 4, -1
  // gives row 0, id 2 gives row 2, and id 4 or more draws with Range(4, 10). Capping `f` at n - 1
  // keeps that range from being empty.
  const int at = s == -1 ? 0 : s < f ? s : random.Range(std::max(f, 0), n);
  DB::User->SetScid(rows[at].id);
  return rows[at];
}

bool StarChestMgr::IsCanReceive() { return Star() >= Get().cNum; }

/*
 * Keeps the day's advert count in DB::Other with a working copy in wNum, and reads the reward
 * table. Refresh has to run before SetNum, which adds to that copy.
 */
#include "economy/free_gold/free_gold_mgr.h"

#include <algorithm>

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/other.h"
#include "economy/reward/reward_rows.h"
#include "economy/sign_in/daily.h"

int FreeGoldMgr::Refresh() {
  DataCenter::Other& other = *DB::Other;
  wNum = 0;
  // A stored day ahead of today also keeps its count, since the difference is then negative.
  if (!other.FGRefTime_().empty() && DaysSince(other.FGRefTime_()) <= 0) {
    wNum = other.FGAdvNum_();
    // Cuts a stored count down to a smaller allowance: 7 becomes 5 if 5 are allowed.
    if (wNum > cf_const::freeGoldNum) other.SetFGAdvNum_(wNum = cf_const::freeGoldNum);
    return wNum;
  }
  other.SetFGAdvNum_(0);
  other.SetFGRefTime_(TodayText());
  SetChest(false);
  return 0;
}

int FreeGoldMgr::SetNum() {
  wNum = std::clamp(wNum + 1, 0, cf_const::freeGoldNum);
  DB::Other->SetFGAdvNum_(wNum);
  return wNum;
}

bool FreeGoldMgr::IsFreeClick() { return Refresh() < cf_const::freeGoldNum; }

// IsFreeClick runs first and refreshes, so on a new day the chest mark is already cleared when it
// is read.
bool FreeGoldMgr::IsClick() { return IsFreeClick() || !Chest(); }

bool FreeGoldMgr::Chest() const { return DB::Other->FGChest_(); }
void FreeGoldMgr::SetChest(bool value) { DB::Other->SetFGChest_(value); }

const cfbt_FreeGold* FreeGoldMgr::Row(int index) {
  const auto& rows = DataCfg::cfbt_FreeGolds;
  if (rows.empty()) return nullptr;
  return &rows[std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, rows.size() - 1)];
}

int FreeGoldMgr::ShownCount(int index) {
  const cfbt_FreeGold* row = Row(index);
  if (!row) return 0;
  try {
    return ParseRewardRows(row->rew).front().count;
  } catch (const std::exception&) {
    // A reward text that cannot be parsed shows as 0 and does not stop the view.
    return 0;
  }
}

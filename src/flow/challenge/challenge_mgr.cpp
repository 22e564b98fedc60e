/*
 * Keeps the challenge period in the profile and turns its stored ids into table rows and level
 * data. Reset either keeps the running period or has StartPeriod write a new one; LoadRows copies
 * the rows and InitStarNum fits the star list to them. BecomeHellMode follows the same order
 * inside a running period. For play, nCurLv must be set first, then SetRootLevelData finds the
 * level and InitLevelData loads its current layer. Period numbers come from the calendar alone,
 * whenever the player last opened the map.
 */
#include "flow/challenge/challenge_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/game/board_neighbours.h"
#include "board/levels/level_config.h"
#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/challenge.h"
#include "framework/loading/storage_mgr.h"
#include "framework/util/m_math.h"
#include "framework/util/string_extend.h"

using platform::DateTime;

namespace Challenge {

namespace {

// Periods are counted in whole days from this midnight.
const DateTime kPeriodEpoch{2020, 9, 27};
// A layout is not used again until this many others have been.
constexpr int kLayoutMemory = 5;

// The pointer goes into the table itself and is null for an unknown id.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int id) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.id == id; });
  return found == rows.end() ? nullptr : &*found;
}

// Kept in table order, which the period number indexes. Any isHellMode other than 1 counts as
// normal.
std::vector<const cfbt_Challenge*> RowsOfMode(bool hell) {
  std::vector<const cfbt_Challenge*> rows;
  for (const cfbt_Challenge& row : DataCfg::cfbt_Challenges)
    if ((row.isHellMode == 1) == hell) rows.push_back(&row);
  return rows;
}

// At least 1, because CountAt divides by it.
int Cycle() { return std::max(cf_const::challengeRefreshCycle, 1); }

}  // namespace

namespace Period {

// With a cycle of 3, ten days after the epoch gives number 3 and passed 1. Days before the epoch
// count by their distance from it, so no field goes negative and `number` can index a table.
Count CountAt(DateTime today, int cycle) {
  Count count;
  count.days = std::abs(static_cast<int>(std::floor((today.Date() - kPeriodEpoch).TotalDays())));
  count.number = count.days / cycle;
  count.passed = count.days % cycle;
  return count;
}

// Each full round of `n` periods starts three rows further on: with n = 5, periods 0 to 4 take
// rows 0 to 4, and periods 5 to 9 take rows 3, 4, 0, 1, 2.
int HellIndex(int q, int n) { return n <= 0 ? 0 : ((q % n) + 3 * (q / n)) % n; }

int PickChest(const std::vector<cfbt_ChallengeChest>& chests, bool hell, platform::Random& random) {
  std::vector<int> ids;
  for (const cfbt_ChallengeChest& chest : chests)
    if ((chest.isHellMode == 1) == hell) ids.push_back(chest.id);
  if (ids.empty()) return 0;
  // The first chest of each mode is never given; with only one, it has to be.
  return ids[ids.size() == 1 ? 0 : random.Range(1, static_cast<int>(ids.size()))];
}

int PickLayout(const std::vector<cfbt_ChallengePos>& layouts, const std::vector<int>& used,
               platform::Random& random) {
  std::vector<int> free;
  for (const cfbt_ChallengePos& layout : layouts)
    if (std::find(used.begin(), used.end(), layout.id) == used.end()) free.push_back(layout.id);
  // When `used` names every layout, as it can with five or fewer in the table, all of them become
  // candidates again.
  if (free.empty())
    for (const cfbt_ChallengePos& layout : layouts) free.push_back(layout.id);
  return free.empty() ? 0 : free[random.Range(0, static_cast<int>(free.size()))];
}

}  // namespace Period

// The stored function keeps `this`, so the manager has to live as long as the board may ask.
ChallengeMgr::ChallengeMgr() {
  GameScene::neighbours.isHellMode = [this] { return IsHellMode(); };
}

// Points nCurLv at the first level not yet cleared. If Reset starts a new period, StartPeriod puts
// it back to 0.
void ChallengeMgr::Init() {
  nCurLv = MaxLv();
  Reset();
}

void ChallengeMgr::Reset() { Reset(MMath::Source()); }

void ChallengeMgr::Reset(platform::Random& random) {
  // The end is compared with the start of today, so a period whose end date is today is already
  // over. LoadRows stands last in the test below and fills the rows as a side effect; when an
  // earlier part fails it is skipped and runs after StartPeriod instead.
  const std::optional<DateTime> end = DateTime::TryParse(DB::Challenge->RefTime());
  // A period goes on only while it runs and every row it names still exists: a table that lost
  // a row, or a date that no longer reads, would otherwise stall the mode for good.
  const bool goesOn = end && *end > DateTime::Today() && Id() != 0 && LoadRows();
  if (!goesOn) {
    StartPeriod(random);
    LoadRows();
  }
  // Needs cfg.lvNum, so it comes after the rows are loaded on either way.
  InitStarNum();
}

bool ChallengeMgr::LoadRows() {
  const cfbt_Challenge* row = FindRow(DataCfg::cfbt_Challenges, Id());
  const cfbt_ChallengePos* pos = FindRow(DataCfg::cfbt_ChallengePoss, PosId());
  const cfbt_ChallengeChest* chest = FindRow(DataCfg::cfbt_ChallengeChests, ChestId());
  // A missing row becomes a default one, so nothing of an earlier period lingers in the copies.
  cfg = row ? *row : cfbt_Challenge();
  posCfg = pos ? *pos : cfbt_ChallengePos();
  chestCfg = chest ? *chest : cfbt_ChallengeChest();
  return row && pos && chest;
}

void ChallengeMgr::StartPeriod(platform::Random& random) {
  const DateTime today = DateTime::Today();
  const Period::Count count = Period::CountAt(today, Cycle());
  const std::vector<const cfbt_Challenge*> rows = RowsOfMode(false);
  if (rows.empty()) Log::Error("The challenge table has no normal row");
  // The normal rows take turns by period number: with 4 rows, period 9 uses index 1.
  SetId(rows.empty() ? 0 : rows[count.number % rows.size()]->id);

  std::vector<int> used = UsedPosId();
  SetPosId(Period::PickLayout(DataCfg::cfbt_ChallengePoss, used, random));
  // The oldest entry goes first, so the list does not grow past five and its order stays the order
  // of use.
  if (static_cast<int>(used.size()) >= kLayoutMemory) used.erase(used.begin());
  used.push_back(PosId());
  SetUsedPosId(used);

  SetChestId(Period::PickChest(DataCfg::cfbt_ChallengeChests, false, random));
  SetIsHellMode(false);
  nCurLv = 0;
  SetMaxLv(0);
  SetIsReceived(false);
  // The end lies on the calendar grid, not a full cycle from now: a period of 3 days first opened
  // on its second day ends in 2 days.
  SetRefreshTime(today.AddDays(Cycle() - count.passed));
  // MaxLv is already 0 here, so InitStarNum refills the emptied list with zeros and not with
  // threes.
  ClearStar();
}

void ChallengeMgr::BecomeHellMode() { BecomeHellMode(MMath::Source()); }

// The end date and the layout stay untouched, so the hell map ends with the period it began in.
// Without a hell row the method returns before it changes anything.
void ChallengeMgr::BecomeHellMode(platform::Random& random) {
  const std::vector<const cfbt_Challenge*> rows = RowsOfMode(true);
  if (rows.empty()) {
    Log::Error("The challenge table has no hell row");
    return;
  }
  const int q = Period::CountAt(DateTime::Today(), Cycle()).number;
  SetId(rows[Period::HellIndex(q, static_cast<int>(rows.size()))]->id);
  SetChestId(Period::PickChest(DataCfg::cfbt_ChallengeChests, true, random));
  SetIsHellMode(true);
  nCurLv = 0;
  SetMaxLv(0);
  SetIsReceived(false);
  ClearStar();
  LoadRows();
  InitStarNum();
}

int ChallengeMgr::GetTimeRemaining() const {
  const double seconds = (RefreshTime() - DateTime::Now()).TotalSeconds();
  // Rounds to the nearest second, so less than half a second left already reads as 0.
  return seconds <= 0 ? 0 : static_cast<int>(std::lround(seconds));
}

// With lvIds "12|15|20" and nCurLv 1 the answer is 15. A list that does not parse is recorded and
// counts as empty, which gives 0.
int ChallengeMgr::GetLvId() const {
  std::vector<int> ids;
  try {
    ids = StringExtend::ToInt(cfg.lvIds, '|');
  } catch (const std::exception& error) {
    RecordError(fmt::format("challenge row {} has unreadable levels: {}", cfg.id, error.what()));
  }
  return nCurLv >= 0 && nCurLv < static_cast<int>(ids.size()) ? ids[nCurLv] : 0;
}

void ChallengeMgr::SetStar(int n_lv, int n_star) {
  DataCenter::DBList<int>& stars = DB::Challenge->LvStar;
  if (n_lv >= 0 && n_lv < stars.Count() && stars[n_lv] < n_star) stars.SetAt(n_lv, n_star);
}

int ChallengeMgr::GetStar(int n_lv) const {
  const DataCenter::DBList<int>& stars = DB::Challenge->LvStar;
  return n_lv >= 0 && n_lv < stars.Count() ? stars[n_lv] : 0;
}

// With 5 levels and MaxLv 2 an empty list becomes 3, 3, 0, 0, 0. A list that is merely too short
// is padded with zeros, and a longer one is not cut.
void ChallengeMgr::InitStarNum() {
  DataCenter::DBList<int>& stars = DB::Challenge->LvStar;
  // Levels cleared before stars were kept count as three-star.
  if (stars.Count() == 0)
    for (int i = 0; i < cfg.lvNum; ++i) stars.Add(i < MaxLv() ? 3 : 0, false);
  while (stars.Count() < cfg.lvNum) stars.Add(0, false);
  stars.Save();
}

void ChallengeMgr::ClearStar() {
  DataCenter::DBList<int>& stars = DB::Challenge->LvStar;
  // The rank keys are numbered from 1 and counted by the star list, so they must go before the
  // list is emptied.
  for (int n = 1; n <= stars.Count(); ++n)
    StorageMgr::DelKey(fmt::format("users.ChallengeWinRank.{}", n));
  stars.Clear(true);
}

void ChallengeMgr::SetRootLevelData() {
  nChallengeGroupID = cfg.id;
  nChallengeID = GetLvId();
  std::vector<LevelData>& levels = LevelConfig::ayChallengeLevels;
  const auto found = std::find_if(levels.begin(), levels.end(), [this](const LevelData& level) {
    return level.id == nChallengeID;
  });
  if (found == levels.end()) {
    RecordError(fmt::format("challenge level {} is not in the table", nChallengeID));
    // InitLevelData returns early on this null.
    pRootLv = nullptr;
    nMaxLayer = 0;
    return;
  }
  // Points into the shared level table, so the table must not be resized while the level is in
  // use, and the write to _atlastid below changes the table's own row.
  pRootLv = &*found;
  nCurLayer = 0;
  pRootLv->_atlastid = -1;
  nMaxLayer = static_cast<int>(pRootLv->multilayer.size());
}

void ChallengeMgr::InitLevelData() {
  if (!pRootLv) return;
  if (nCurLayer >= nMaxLayer) nCurLayer = nMaxLayer - 1;
  std::vector<LevelData>& levels = LevelConfig::ayChallengeLevels;
  LevelData* layer = pRootLv;
  if (!pRootLv->multilayer.empty()) {
    // Layer entries count rows from 1: an entry of 12 means index 11. One outside the table is
    // recorded, and the root row is loaded in its place.
    const int row = pRootLv->multilayer[std::max(nCurLayer, 0)] - 1;
    if (row >= 0 && row < static_cast<int>(levels.size()))
      layer = &levels[row];
    else
      RecordError(fmt::format("challenge level {} names layer row {}", nChallengeID, row));
  }
  _init_level_data(*layer);
}

int ChallengeMgr::Id() const { return DB::Challenge->Cid(); }
void ChallengeMgr::SetId(int value) { DB::Challenge->SetCid(value); }
// A damaged store must not leave the map locked with no open level to unlock it.
int ChallengeMgr::MaxLv() const { return std::max(DB::Challenge->Maxlv(), 0); }
void ChallengeMgr::SetMaxLv(int value) { DB::Challenge->SetMaxlv(value); }
bool ChallengeMgr::IsHellMode() const { return DB::Challenge->BHellMode(); }
void ChallengeMgr::SetIsHellMode(bool value) { DB::Challenge->SetBHellMode(value); }
bool ChallengeMgr::IsReceived() const { return DB::Challenge->BReceive(); }
void ChallengeMgr::SetIsReceived(bool value) { DB::Challenge->SetBReceive(value); }
bool ChallengeMgr::Dialog() const { return DB::Challenge->Unlock(); }
void ChallengeMgr::SetDialog(bool value) { DB::Challenge->SetUnlock(value); }
int ChallengeMgr::ChestId() const { return DB::Challenge->Chestid(); }
void ChallengeMgr::SetChestId(int value) { DB::Challenge->SetChestid(value); }
int ChallengeMgr::PosId() const { return DB::Challenge->Posid(); }
void ChallengeMgr::SetPosId(int value) { DB::Challenge->SetPosid(value); }
std::vector<int> ChallengeMgr::UsedPosId() const { return DB::Challenge->Usedid.Get(); }
void ChallengeMgr::SetUsedPosId(const std::vector<int>& value) {
  DB::Challenge->Usedid.Set(value, true);
}
DateTime ChallengeMgr::RefreshTime() const { return MDateTime::Parse(DB::Challenge->RefTime()); }
void ChallengeMgr::SetRefreshTime(DateTime value) { DB::Challenge->SetRefTime(value.ToString()); }

}  // namespace Challenge

#include "flow/star_map/star_map_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/db.h"
#include "data/models/all.h"
#include "data/neighbours.h"
#include "data/storage.h"
#include "framework/global.h"

namespace {

const int* StoredStars(int nLv) { return DB::StarMap->LvStar().Find(std::to_string(nLv + 1)); }

}  // namespace

StarMapMgr::StarMapMgr() {
  DataCenter::neighbours.starMapLevelCount = [this] { return GetMaxLvCount(); };
}

void StarMapMgr::Init() {
  ayStarNum.assign(GetMaxLvCount(), 0);
  const int passed = Storage::MaxLevel();
  for (int i = static_cast<int>(ayStarNum.size()) - 1; i >= 0; --i) {
    const int* stored = StoredStars(i);
    ayStarNum[i] = stored ? *stored : (i < passed ? 3 : 0);
  }
}

int StarMapMgr::GetMaxLvCount() const { return cfgs.empty() ? 0 : cfgs.back().max; }

int StarMapMgr::GetStar(int nLv) const {
  const int* stored = StoredStars(nLv);
  if (nLv < 0 || nLv >= static_cast<int>(ayStarNum.size())) return stored ? *stored : 0;
  // A level passed without a result of its own, as the tutorial level is, counts 3 at once, as
  // it will after the next start.
  if (ayStarNum[nLv] == 0 && !stored && nLv < Storage::MaxLevel()) return 3;
  return ayStarNum[nLv];
}

void StarMapMgr::SetStar(int nLv, int nStar) {
  const bool inside = nLv >= 0 && nLv < static_cast<int>(ayStarNum.size());
  // The newest level is counted as passed just before its result arrives: its own 0 holds here.
  const int old = inside ? ayStarNum[nLv] : GetStar(nLv);
  // A level that reads 0 without an entry would read 3 once passed; its 0 has to be written down.
  if (old > nStar || (old == nStar && (old == 3 || StoredStars(nLv)))) return;
  if (inside) ayStarNum[nLv] = nStar;
  DB::AchUser->SetSumStar(DB::AchUser->SumStar() + nStar - old);
  DB::AchUser->SetSumWeekStar(DB::AchUser->SumWeekStar() + nStar - old);
  DB::StarMap->SetLvStar(std::to_string(nLv + 1), nStar);
}

int StarMapMgr::GetStarNum() const { return GetStarNum(1, static_cast<int>(ayStarNum.size())); }

int StarMapMgr::GetStarNum(int nMin, int nMax) const {
  int sum = 0;
  for (int number = std::max(nMin, 1); number <= std::min<int>(nMax, ayStarNum.size()); ++number)
    sum += GetStar(number - 1);
  return sum;
}

std::string StarMapMgr::GetStarToString(const StarMapCfg& cfg) const {
  return fmt::format("{}/{}", GetStarNum(cfg.min, cfg.max), 3 * cfg.count());
}

std::string StarMapMgr::GetCurStarName() const {
  const int number = Storage::MaxLevel() + 1;
  for (const StarMapCfg& cfg : cfgs)
    if (cfg.min <= number && number <= cfg.max) return cfg.name;
  return "";
}

bool StarMapMgr::IsSwitchScene() const {
  if (Global::isChallengeLv || cfgs.empty()) return false;
  const int passed = Storage::MaxLevel();
  for (size_t i = 0; i + 1 < cfgs.size(); ++i)
    if (cfgs[i].max == passed) return true;
  return false;
}

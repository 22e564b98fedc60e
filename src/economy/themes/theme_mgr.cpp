/*
 * Keeps the selected theme ids in memory and writes each change through to the profile, which also
 * holds the unlock flags and the tip flag. Init has to run before Select or IsSelected, because
 * those work on the copy in memory while SelectedIds reads the profile.
 */
#include "economy/themes/theme_mgr.h"

#include <algorithm>
#include <string>

#include "data/config/cfbt_records.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/user.h"

namespace ThemeAndBg {
namespace {

constexpr size_t kDefaultThemes = 8;

}  // namespace

void ThemeMgr::Init() {
  // An empty stored list counts as no selection, so a player who deselects every theme gets the
  // defaults at the next Init.
  if (!DB::User->TeSid.Get().empty()) {
    sIds = DB::User->TeSid.Get();
    return;
  }
  sIds.clear();
  for (const cfbt_Theme& row : DataCfg::cfbt_Themes)
    if (row.isFree == 1 && sIds.size() < kDefaultThemes) sIds.push_back(row.id);
  DB::User->TeSid.Set(sIds, true);
}

const std::vector<int>& ThemeMgr::SelectedIds() const { return DB::User->TeSid.Get(); }

void ThemeMgr::SetSelectedIds(std::vector<int> ids) {
  sIds = ids;
  DB::User->TeSid.Set(std::move(ids), true);
}

bool ThemeMgr::Select(int id) {
  const auto found = std::find(sIds.begin(), sIds.end(), id);
  const bool added = found == sIds.end();
  if (added)
    sIds.push_back(id);
  else
    sIds.erase(found);
  DB::User->TeSid.Set(sIds, true);
  return added;
}

bool ThemeMgr::IsSelected(int id) const {
  return std::find(sIds.begin(), sIds.end(), id) != sIds.end();
}

void ThemeMgr::Save(int id) { DB::User->SetTeUnlock(std::to_string(id), true); }

bool ThemeMgr::JudgeOwned(int id) const {
  const bool* flag = DB::User->TeUnlock().Find(std::to_string(id));
  // An id without an entry gives a null pointer and counts as not owned.
  return flag && *flag;
}

bool ThemeMgr::Tip() const { return DB::User->TeTip(); }

void ThemeMgr::SetTip(bool value) { DB::User->SetTeTip(value); }

}  // namespace ThemeAndBg

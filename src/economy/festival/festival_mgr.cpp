/*
 * Compares a date with the built-in windows to tell which festivals run, which have begun and
 * which tile packs apply.
 */
#include "economy/festival/festival_mgr.h"

#include "framework/loading/storage_mgr.h"

namespace Festival {

FestivalMgr& FestivalMgr::Instance() {
  static FestivalMgr instance;
  return instance;
}

std::vector<int> FestivalMgr::GetFestival() const { return GetFestival(DateTime::Today()); }

std::vector<int> FestivalMgr::GetFestival(platform::DateTime today) const {
  // Without its time of day, a date still matches on the last day: 15:00 on 2020/11/29 is inside
  // Thanksgiving.
  today = today.Date();
  std::vector<int> types;
  for (const FestivalInfo& info : infos)
    if (MDateTime::Parse(info.startDate) <= today && today <= MDateTime::Parse(info.endDate))
      types.push_back(static_cast<int>(info.type));
  // Keeps the list from being empty, so its front can be read. 2020/11/27 gives Christmas,
  // Thanksgiving, None, and Christmas supplies the skin.
  types.push_back(static_cast<int>(FestivalType::None));
  return types;
}

std::vector<FestivalType> FestivalMgr::GetFestivalByDate() const {
  return GetFestivalByDate(DateTime::Today());
}

std::vector<FestivalType> FestivalMgr::GetFestivalByDate(platform::DateTime today) const {
  today = today.Date();
  std::vector<FestivalType> types;
  for (const FestivalInfo& info : infos)
    if (MDateTime::Parse(info.startDate) <= today) types.push_back(info.type);
  return types;
}

std::vector<int> FestivalMgr::ActivePacks() const {
  std::vector<int> packs;
  // None has no entry in the built-in packs and so adds nothing.
  for (int type : GetFestival())
    if (auto found = cfgs.find(static_cast<FestivalType>(type)); found != cfgs.end())
      packs.insert(packs.end(), found->second.begin(), found->second.end());
  return packs;
}

}  // namespace Festival

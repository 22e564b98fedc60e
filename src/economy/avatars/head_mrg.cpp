/*
 * Keeps the player's look in the profile and tells the widgets about it. Each look setter stores
 * first and notifies afterwards, so a listener that reads back finds the new value. Table lookups
 * return pointers to the config rows themselves, and the picture keys are built from those rows.
 * Rivals are put together from the same tables, without touching the profile.
 */
#include "economy/avatars/head_mrg.h"

#include <algorithm>

#include "data/config/cfbt_records.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/user.h"
#include "data/neighbours.h"
#include "economy/leaderboards/ranking_mgr.h"
#include "economy/profile/init_user_info_comparison_set.h"
#include "economy/subscription/subscription_mgr.h"
#include "framework/global.h"

namespace {

bool Has(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

HeadMrg::HeadMrg() {
  // The hook captures this object, so it must not be called once the manager is gone.
  DataCenter::neighbours.updateHead = [this] { UpdateHead(); };
  DataCenter::neighbours.compare = &InitUserInfoComparisonSet::Open;
}

int HeadMrg::GetGender() const { return DB::User->Gender(); }

void HeadMrg::SetGender(int gender) {
  DB::User->SetGender(gender);
  // Listeners run here while the former parts and frame are still stored; the setters below then
  // bring the new ones.
  OnGenderChange(gender);
  // With no gender there are no default parts, so the stored parts and frame stay as they are.
  if (gender <= 0) return;
  SetHeadInfos(GetDefaultHeadInfos());
  SetHeadFrame(GetDefaultFrame());
}

const std::vector<int>& HeadMrg::GetHeadInfos() const { return DB::User->HeadInfos.Get(); }

// Taking the list by value lets UpdateHead pass the profile's own list back in. The profile must
// be set before the move, which gives the list away.
void HeadMrg::SetHeadInfos(std::vector<int> infos) {
  DB::User->HeadInfos.Set(infos, true);
  OnHeadInfoChange(std::move(infos));
}

int HeadMrg::GetHeadFrame() const { return DB::User->HeadFrame(); }

void HeadMrg::SetHeadFrame(int id) {
  DB::User->SetHeadFrame(id);
  OnHeadFrameChange(id);
}

std::vector<int> HeadMrg::GetDefaultHeadInfos() const { return DefaultHeadInfos(GetGender()); }

// The place in the list is the part kind less one: for gender 2, kind 3 is at index 2, which is id
// 8.
std::vector<int> HeadMrg::DefaultHeadInfos(int gender) {
  if (gender == static_cast<int>(HeadInfoGender::Man)) return {1, 2, 3, 4, 5};
  if (gender == static_cast<int>(HeadInfoGender::Women)) return {6, 7, 8, 9, 10};
  return {};
}

const std::vector<int>& HeadMrg::GetUnLockHeadInfos() const {
  return DB::User->UnLockHeadInfos.Get();
}

const std::vector<int>& HeadMrg::GetUnLockHeadFrames() const {
  return DB::User->UnLockHeadFrames.Get();
}

bool HeadMrg::IsUnLockHeadFrame(int id) const { return Has(GetUnLockHeadFrames(), id); }

// Unlocking a frame that is already unlocked changes nothing, so `bSet` does not put it on either.
// Locking the frame in use switches the look back to the default frame, 1.
void HeadMrg::SetUnLockHeadFrame(int id, bool unlock, bool bSet) {
  auto& frames = DB::User->UnLockHeadFrames;
  if (unlock) {
    if (frames.Contains(id)) return;
    frames.Add(id, true);
    if (bSet && DB::User->UnlockHeadDialog()) SetHeadFrame(id);
    return;
  }
  if (!frames.Contains(id)) return;
  frames.Remove(id, true);
  if (GetHeadFrame() == id) SetHeadFrame(GetDefaultFrame());
}

// Changes only the list of unlocked parts; the worn parts stay and none of the three events is
// raised.
void HeadMrg::SetUnLockHeadInfo(int id, bool unlock) {
  auto& infos = DB::User->UnLockHeadInfos;
  if (unlock) {
    if (!infos.Contains(id)) infos.Add(id, true);
  } else if (infos.Contains(id)) {
    infos.Remove(id, true);
  }
}

std::vector<const cfbt_HeadInfo*> HeadMrg::GetHeadInfosDataByGender() const {
  return GetHeadInfosDataByGender(GetGender());
}

// The pointers lead into the config table, so they hold only while that table keeps its rows in
// place.
std::vector<const cfbt_HeadInfo*> HeadMrg::GetHeadInfosDataByGender(int gender) {
  std::vector<const cfbt_HeadInfo*> rows;
  for (const cfbt_HeadInfo& row : DataCfg::cfbt_HeadInfos)
    if (row.gender == gender) rows.push_back(&row);
  return rows;
}

const std::vector<cfbt_HeadFrame>& HeadMrg::GetHeadFramesData() { return DataCfg::cfbt_HeadFrames; }

const cfbt_HeadInfo* HeadMrg::GetHeadInfosDataById(int id) {
  for (const cfbt_HeadInfo& row : DataCfg::cfbt_HeadInfos)
    if (row.id == id) return &row;
  return nullptr;
}

const cfbt_HeadFrame* HeadMrg::GetHeadFrameById(int id) {
  for (const cfbt_HeadFrame& row : DataCfg::cfbt_HeadFrames)
    if (row.id == id) return &row;
  return nullptr;
}

std::string HeadMrg::GetHeadInfoSpriteWithId(int id) {
  const cfbt_HeadInfo* row = GetHeadInfosDataById(id);
  return row ? GetHeadImgPath(row->gender, row->type, row->path) : "";
}

std::string HeadMrg::GetHeadFrameSpriteWithId(int id) {
  const cfbt_HeadFrame* row = GetHeadFrameById(id);
  return row ? GetHeadFramePath(row->path) : "";
}

std::string HeadMrg::GetHeadBgSpriteWithHeadFrameId(int id) {
  const cfbt_HeadFrame* row = GetHeadFrameById(id);
  return row ? GetHeadFramePath(row->bgpath) : "";
}

// The pictures are baked sprites, named without a file extension.
std::string HeadMrg::GetHeadImgPath(int gender, int type, const std::string& file) {
  // Gender 2, type 3 and file "a" give "Avatars/Women/HairStyle/a". Renaming an enumerator
  // therefore changes the key.
  return "Avatars/" + EnumName(static_cast<HeadInfoGender>(gender)) + "/" +
         EnumName(static_cast<HeadInfoType>(type)) + "/" + file;
}

std::string HeadMrg::GetHeadFramePath(const std::string& file) { return "Avatars/Frames/" + file; }

void HeadMrg::UpdateHead() {
  const int id = Global::pSubscription->GetReward(SubscriptionRewardType::HeadFrameUnlock);
  // Done before the notifications below, so a frame put on here is already part of the redraw.
  if (id != 0 && !IsUnLockHeadFrame(id)) SetUnLockHeadFrame(id, true, true);
  OnGenderChange(GetGender());
  if (GetGender() > 0) {
    // Stores the values already there, for the sake of the events that the setters raise.
    SetHeadInfos(GetHeadInfos());
    SetHeadFrame(GetHeadFrame());
  }
}

// Reordering, adding or dropping a draw changes the rival that a given seed yields. Locked parts
// and frames are not filtered out, so a rival may wear what the player has yet to unlock.
Avatar HeadMrg::GetRandomAvatar(int gender, platform::Random& random) const {
  // The upper bound is left out, as the index draws below also rely on, so this gives 1 or 2.
  if (gender == 0) gender = random.Range(1, 3);
  Avatar avatar;
  avatar.gender = gender;
  // Data that lacks a kind, or the eight frames, falls back to the defaults for that piece.
  const std::vector<int> defaults = DefaultHeadInfos(gender);
  const auto rows = GetHeadInfosDataByGender(gender);
  for (int kind = 1; kind <= MAXUNITCOUNT; ++kind) {
    std::vector<int> ids;
    for (const cfbt_HeadInfo* row : rows)
      if (row->type == kind) ids.push_back(row->id);
    // An empty kind uses no draw. If gender 1 has no rows of kind 4, the part is defaults[3], id
    // 4; a gender without defaults gets 0, which keeps the later kinds in their places.
    if (ids.empty())
      avatar.headInfo.push_back(kind <= static_cast<int>(defaults.size()) ? defaults[kind - 1] : 0);
    else
      avatar.headInfo.push_back(ids[random.Range(0, static_cast<int>(ids.size()))]);
  }
  // Drawn from a fixed range whatever the table's length, so the number of draws stays the same.
  // With five frames a 6 falls back to frame 1, and rows after the eighth are never picked.
  const int r = random.Range(0, 8);
  const auto& frames = GetHeadFramesData();
  avatar.frame = r < static_cast<int>(frames.size()) ? frames[r].id : GetDefaultFrame();
  const RankingMgr& ranking = RankingMgr::I();
  const auto& names =
      random.Range(0, 2) == 0 ? ranking.mgrStar.cfg.names : ranking.mgrWeek.cfg.names;
  // Without names in the chosen list, the rival's name stays empty and no draw is used.
  if (!names.empty()) avatar.name = names[random.Range(0, static_cast<int>(names.size()))];
  return avatar;
}

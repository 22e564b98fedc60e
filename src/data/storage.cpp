/*
 * Gives plain functions over two kinds of stored value. One group forwards to the models behind
 * DB, so those must exist before a call; the other goes straight to StorageMgr under fixed keys.
 * Nothing is cached here: each getter asks its backing store again.
 */
#include "data/storage.h"

#include "data/db.h"
#include "data/models/all.h"
#include "framework/loading/storage_mgr.h"

namespace Storage {

// 0 marks a profile without progress, for which DBMgr takes the server's copy without asking the
// player. DBMgr reports this value plus one as the level, so 12 is sent as 13.
int MaxLevel() { return DB::User->Maxlv(); }
void SetMaxLevel(int value) { DB::User->SetMaxlv(value); }
int NewLevel() { return DB::User->Newlv(); }
void SetNewLevel(int value) { DB::User->SetNewlv(value); }
// This one comes from the Challenge model, while NewLevel reads a field accessor of the same name
// on User.
int NewChallengeLevel() { return DB::Challenge->Newlv(); }
void SetNewChallengeLevel(int value) { DB::Challenge->SetNewlv(value); }
int WinAdvGoldOpenCondition() { return DB::Other->AdGoldOpen(); }
void SetWinAdvGoldOpenCondition(int value) { DB::Other->SetAdGoldOpen(value); }
int WatchAdvMagicStick() { return DB::Other->WadMagicStick(); }
void SetWatchAdvMagicStick(int value) { DB::Other->SetWadMagicStick(value); }
int WatchAdvReplaceTheme() { return DB::Other->WadTheme(); }
void SetWatchAdvReplaceTheme(int value) { DB::Other->SetWadTheme(value); }
int WatchAdvHint() { return DB::Other->WadHint(); }
void SetWatchAdvHint(int value) { DB::Other->SetWadHint(value); }
int WatchAdvRefresh() { return DB::Other->WadRefresh(); }
void SetWatchAdvRefresh(int value) { DB::Other->SetWadRefresh(value); }
int TotalAdNum() { return DB::Other->NAdNum(); }
void SetTotalAdNum(int value) { DB::Other->SetNAdNum(value); }

// The key strings are the saved format: after renaming one, a device would read the default
// instead of its old value.
int WinChallengeBannerOpenCondition() {
  return StorageMgr::GetInt("Challenge_Win_Banner_Condition", 0);
}
void SetWinChallengeBannerOpenCondition(int value) {
  StorageMgr::SetInt("Challenge_Win_Banner_Condition", value);
}
int WinPVPBannerOpenCondition() { return StorageMgr::GetInt("PVP_Win_Banner_Condition", 0); }
void SetWinPVPBannerOpenCondition(int value) {
  StorageMgr::SetInt("PVP_Win_Banner_Condition", value);
}
std::string EditorUserID() { return StorageMgr::GetString("EDITOR_USER_ID", ""); }
void SetEditorUserID(const std::string& value) { StorageMgr::SetString("EDITOR_USER_ID", value); }
std::string LoginPlatform() { return StorageMgr::GetString("User_LoginPlatform", ""); }
void SetLoginPlatform(const std::string& value) {
  StorageMgr::SetString("User_LoginPlatform", value);
}
std::string AppleName() { return StorageMgr::GetString("User_AppleName", ""); }
void SetAppleName(const std::string& value) { StorageMgr::SetString("User_AppleName", value); }
// The default is JSON text, so an unset key parses to an empty list.
std::vector<int> RankingStarLocalData() {
  return StorageMgr::GetObject<std::vector<int>>("User_Local_Rank_Star", "[]");
}
void SetRankingStarLocalData(const std::vector<int>& value) {
  StorageMgr::SetObject("User_Local_Rank_Star", value);
}
std::vector<int> RankingWeekLocalData() {
  return StorageMgr::GetObject<std::vector<int>>("User_Local_Rank_Week", "[]");
}
void SetRankingWeekLocalData(const std::vector<int>& value) {
  StorageMgr::SetObject("User_Local_Rank_Week", value);
}
// Stored apart from the week's list, so a writer that replaces the list must set the time as well.
std::string RankingWeekUpdateTime() {
  return StorageMgr::GetString("User_LocalRankWeek_UpdateTime", "");
}
void SetRankingWeekUpdateTime(const std::string& value) {
  StorageMgr::SetString("User_LocalRankWeek_UpdateTime", value);
}
std::string UserLocalName() { return StorageMgr::GetString("User_LocalName", ""); }
void SetUserLocalName(const std::string& value) { StorageMgr::SetString("User_LocalName", value); }
// While this is 0 and no account token is stored, DBMgr::Init looks for an older profile. A found
// one stores 1; the next start then loads normally, stores 3 and signs out. Later starts see a
// value above 2 and go straight to DequeueEnabled.
int SwitchToDataCenter() { return StorageMgr::GetInt("B_Switch_To_DataCenter", 0); }
void SetSwitchToDataCenter(int value) { StorageMgr::SetInt("B_Switch_To_DataCenter", value); }

}  // namespace Storage

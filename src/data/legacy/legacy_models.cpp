/*
 * Gives the legacy profile records their defaults, loads them from the older preference keys and
 * repairs what a cloud document left empty. InitData has to run before ReadLocalData, because a
 * missing key keeps the scalar already in the field, and the ticket and prop loops visit only
 * entries that exist. For cloud data, the holder lays the document over InitData's defaults and
 * then calls UpdateOnlineData. The background and theme tables must be loaded before User reads
 * its unlocks.
 */
#include "data/legacy/legacy_models.h"

#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/neighbours.h"
#include "framework/loading/storage_mgr.h"
#include "platform/facts.h"
#include "services/cloud/sdk_firebase_auth.h"

namespace DataFirestore {
namespace {

// A missing key keeps the value that the field has.
void Read(const std::string& key, int& field) { field = StorageMgr::GetInt(key, field); }
void Read(const std::string& key, bool& field) { field = StorageMgr::GetBool(key, field); }
void Read(const std::string& key, std::string& field) { field = StorageMgr::GetString(key, field); }
// Lists differ from the scalar kinds: the fallback is "[]", so a missing key gives an empty list
// and drops what the field held.
void Read(const std::string& key, std::vector<int>& field) {
  field = StorageMgr::GetObject<std::vector<int>>(key, "[]");
}

/// Each field of the record under the prefix followed by its name.
template <class R>
void ReadAll(const std::string& prefix, R& record) {
  // Field names are part of the stored keys, so renaming a field makes its old value unreachable.
  ForEachField(record, [&](const char* name, auto& field) { Read(prefix + name, field); });
}

// These names are also key endings: ReadLocalData looks up AmusementParkKlotski for "Klotski", so
// their spelling must not change.
const char* const kParkGames[] = {"Vesk",    "FindSame",  "WoodBlock",
                                  "Klotski", "MatchTile", "MagicCube"};

}  // namespace

void Account::RefreshAccount() {
  const std::array<std::string, 6> account = SdkFirebaseAuth::getAccount();
  std::string* fields[] = {&uid, &name, &email, &photoUrl, &providerid, &userid};
  // Position joins the two lists: element 0 goes to uid and element 5 to userid, so their order
  // and length must stay in step.
  for (size_t i = 0; i < account.size(); ++i) *fields[i] = account[i];
  deviceid = Facts::DeviceId();
}

void User::InitData() {
  *this = {};
  // Read here and not only in ReadLocalData, so that a cloud profile whose document lacks these
  // settings takes the device's own.
  languageid = StorageMgr::GetString("LanguageIdentify", "");
  bMusic = StorageMgr::GetBool("IsMusicOn", true);
  bSound = StorageMgr::GetBool("IsSoundOn", true);
  bShock = StorageMgr::GetBool("IsShockOn", true);
  siTime = DateTime::Today().ToString();
  // Two days back, so a new profile's turntable day is neither today nor yesterday.
  tuTime = DateTime::Today().AddDays(-2).ToString();
}

void User::ReadLocalData() {
  Read("users.totalTime", totalTime);
  Read("IAP_NonConsumable_Purchased", bExeAd);
  Read("MaxLevel", maxlv);
  Read("NewLevel", newlv);
  Read("SignIn_Day", siDay);
  Read("SignIn_Time", siTime);
  Read("SignIn_Received", siReceive);
  Read("StarChest_Star_Num", scStar);
  Read("StarChest_Id", scid);
  Read("StarChest_FirstReceive", scReceive);
  Read("Background_Selected_Id", bgSid);
  Read("New_Background_Selected_Id", newBgSid);
  Read("Background_Tip", bgTip);
  // A row with id 4 is looked up as Background_Owned_4 and stored under "4". Rows without a key
  // get no entry, and with an empty table no unlock is read.
  for (const cfbt_Background& row : DataCfg::cfbt_Backgrounds)
    if (const std::string key = fmt::format("Background_Owned_{}", row.id); StorageMgr::IsHave(key))
      bgUnlock[std::to_string(row.id)] = StorageMgr::GetBool(key);
  Read("Theme_Selected_Ids", teSid);
  Read("Theme_Tip", teTip);
  for (const cfbt_Theme& row : DataCfg::cfbt_Themes)
    if (const std::string key = fmt::format("Theme_Owned_{}", row.id); StorageMgr::IsHave(key))
      teUnlock[std::to_string(row.id)] = StorageMgr::GetBool(key);
  Read("Turntable_Num", tuNum);
  Read("Turntable_Time", tuTime);
  Read("PigBankGold", pigGold);
  Read("users.gender", gender);
  Read("users.headInfos", headInfos);
  Read("users.headFrame", headFrame);
  // The older layout wrote this key with a doubled "s".
  Read("users.unLockHeadInfoss", unLockHeadInfos);
  Read("users.unLockHeadFrames", unLockHeadFrames);
  Read("users.physical", physical);
  Read("users.physicalTime", physicalTime);
  Read("users.unlockHeadDialog", unlockHeadDialog);
}

void Task::ReadLocalData() {
  Read("tasks.detail.sumCompleteNum", detail.sumCompleteNum);
  infos = StorageMgr::GetObject<std::vector<ExternalTask::TInfo>>("NewTask_Show_Info", "[]");
  // One counter per task type, Block 1 and Lv 2, and the unused 0.
  const char* const names[] = {"0", "Block", "Lv"};
  // Lengthens a short list so that the loop can index 0 to 2, and leaves a longer one alone; a
  // missing counter keeps its value.
  types.resize(std::max<size_t>(types.size(), 3), 0);
  for (int i = 0; i < 3; ++i) Read(std::string("NewTask_") + names[i], types[i]);
}

void Challenge::InitData() {
  *this = {};
  refTime = DateTime::Today().ToString();
}

void Challenge::ReadLocalData() {
  Read("Challenge_Chest_IsReceived", bReceive);
  Read("Challenge_Max_Lv", maxlv);
  // The same key feeds User::newlv, so both records start from one stored value.
  Read("NewLevel", newlv);
  Read("Challenge_IsHellMode", bHellMode);
  Read("Challenge_Show_Dialog", unlock);
  Read("Challenge_Chest_Id", chestid);
  Read("Challenge_Current_Id", cid);
  Read("Challenge_PosId", posid);
  Read("Challenge_Refresh_Time", refTime);
  Read("Challenge_Used_PosId", usedid);
  Read("Challenge_Star_Num", lvStar);
}

void StarMap::ReadLocalData() {
  const int count = DataCenter::neighbours.starMapLevelCount();
  // Levels without a key get no entry, which GetSumStar counts differently from a stored 0.
  for (int level = 1; level <= count; ++level)
    if (const std::string key = fmt::format("{}{}", "Level_Star_", level); StorageMgr::IsHave(key))
      lvStar[std::to_string(level)] = StorageMgr::GetInt(key);
}

int StarMap::GetSumStar(const User& user) const {
  int sum = 0;
  for (int level = 1; level <= user.maxlv; ++level) {
    const int* stars = lvStar.Find(std::to_string(level));
    // A level without an entry counts as 3 stars. With maxlv 3 and only level 2 stored, as 1 star,
    // the sum is 3 + 1 + 3 = 7.
    sum += stars ? *stars : 3;
  }
  return sum;
}

void Other::InitData() {
  *this = {};
  wadMagicStick = wadTheme = cf_const::WatchAdvReplaceThemeMax;
  wadHint = cf_const::WatchAdvHintMax;
  wadRefresh = cf_const::WatchAdvRefreshMax;
  FGRefTime = DateTime::Today().AddDays(-2).ToString();
  loginDaily = DateTime::Now().ToString();
}

void Other::ReadLocalData() {
  Read("LoginGame3Count", login3c);
  Read("WinAdvGoldOpenCondition", adGoldOpen);
  Read("WatchAdvReplaceTheme", wadTheme);
  Read("WatchAdvHint", wadHint);
  Read("WatchAdvRefresh", wadRefresh);
  Read("others.wadMagicStick", wadMagicStick);
  Read("FreeGold_Chest", FGChest);
  Read("FreeGold_Watched_Num", FGAdvNum);
  Read("FreeGold_Refresh_Time", FGRefTime);
  Read("RateUsOpen", RateUsOpen);
  Read("FirstBegin", FirstBegin);
  Read("FirstdayOneSec", firstDay);
  Read("LoginDaily_FirstdaySec", loginDaily);
  Read("User_Total_Adv_Num", nAdNum);
}

void AmusementPark::InitData() {
  *this = {};
  for (const char* game : kParkGames) tickets.Append(game, cf_const::parkGameCount);
}

void AmusementPark::ReadLocalData() {
  // Only the games that InitData has put in the map are looked up; a key for another game is
  // ignored.
  for (auto& [game, count] : tickets) Read("AmusementPark" + game, count);
  Read("Park_Show_Dialog", unlock);
}

void AmusementPark::UpdateOnlineData() {
  // A null for tickets in the document empties the map; the whole record then returns to its
  // defaults, unlock included.
  if (tickets.empty()) return InitData();
  if (!tickets.contains("Klotski")) tickets.Append("Klotski", cf_const::parkGameCount);
}

void Backpack::InitData() {
  *this = {};
  prop = {{"Money", 500}, {"Refresh", 5},    {"Hint", 7},
          {"Atlas", 5},   {"MagicStick", 1}, {"PVPTicket", 2}};
}

void Backpack::ReadLocalData() {
  // Money is read from Prop_Money and stays at 500 when that key is missing.
  for (auto& [name, count] : prop) Read("Prop_" + name, count);
}

void Backpack::UpdateOnlineData() {
  if (prop.empty()) return InitData();
  if (!prop.contains("MagicStick")) prop.Append("MagicStick", 1);
}

void AchievementUser::InitData() {
  *this = {};
  pVPUser.pvpRankLevel = 1;
}

void AchievementUser::ReadLocalData() {
  const std::string prefix = "achievement_users.";
  // The pointers let one loop fill separate members, with keys such as achievement_users.winNum.
  // sumStar is not among them, because CheckData derives it from the star map.
  for (auto [name, field] : {std::pair{"winNum", &winNum},
                             {"loseNum", &loseNum},
                             {"resurgenceNum", &resurgenceNum},
                             {"maxScore", &maxScore},
                             {"sumScore", &sumScore},
                             {"sumEliminate", &sumEliminate},
                             {"sumWeekStar", &sumWeekStar}})
    Read(prefix + name, *field);
  // The rank level is read from achievement_users.pVPUser.pvpRankLevel and keeps the 1 from
  // InitData if the key is missing.
  ReadAll(prefix + "pVPUser.", pVPUser);
}

// These keys start with "challenges.", not with the collection's name achievement_challenges, so
// the prefix cannot be taken from DBNames.
void AchievementChallenge::ReadLocalData() { ReadAll("challenges.", *this); }

void AchievementPark::ReadLocalData() { ReadAll("achievement_parks.", *this); }

}  // namespace DataFirestore

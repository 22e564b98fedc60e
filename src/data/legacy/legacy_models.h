/*
 * Plain records that give the old field names a typed home, so that the values can be carried over
 * to the data-center models afterwards. Every class offers the same three steps, InitData,
 * ReadLocalData and UpdateOnlineData, and several have nothing to do in one of them. The fields
 * are public and have no setters: writing one changes only the object in memory. Task and
 * AchievementUser borrow record types from the current models, so a change to those types reaches
 * the old documents too.
 */
#pragma once

#include "data/models/achievements.h"
#include "data/models/task.h"
#include "platform/ordered_map.h"

// The profile as the older cloud documents and the older preference keys held it, one class per
// document. Each field has a namesake among the stored fields of its data-center model. Some
// defaults depend on the device and the tables: InitData gives them.
namespace DataFirestore {

using FlagMap = platform::OrderedMap<std::string, bool>;
using CountMap = platform::OrderedMap<std::string, int>;

struct Account {
  std::string name = "Guest", email, photoUrl, providerid, uid, userid, deviceid;
  // Assigning a fresh object puts each member back to the default written at its declaration, so a
  // new field needs no line here.
  void InitData() { *this = {}; }
  void ReadLocalData() {}
  void UpdateOnlineData() {}
  /// Takes the cloud account of the signed-in user and this device's id.
  void RefreshAccount();
  // The members listed here are matched to stored fields by name, so renaming one would cut it off
  // from the value saved under the old name.
  RECORD(Account, name, email, photoUrl, providerid, uid, userid, deviceid)
};

struct User {
  int totalTime = 0;
  std::string languageid;
  bool bMusic = true, bSound = true, bShock = true, bExeAd = false;
  int maxlv = 0, newlv = 0, siDay = 0;
  std::string siTime;
  bool siReceive = false;
  int scStar = 0, scid = -1;
  bool scReceive = true;
  int bgSid = -1, newBgSid = -1;
  bool bgTip = false;
  FlagMap bgUnlock;
  std::vector<int> teSid;
  bool teTip = false;
  FlagMap teUnlock;
  int tuNum = 0;
  std::string tuTime;
  int pigGold = 0, gender = -1;
  std::vector<int> headInfos;
  int headFrame = 1;
  std::vector<int> unLockHeadInfos, unLockHeadFrames;
  int physical = 5;
  std::string physicalTime;
  bool unlockHeadDialog = false;

  void InitData();
  void ReadLocalData();
  void UpdateOnlineData() {}
  RECORD(User, totalTime, languageid, bMusic, bSound, bShock, bExeAd, maxlv, newlv, siDay, siTime,
         siReceive, scStar, scid, scReceive, bgSid, newBgSid, bgTip, bgUnlock, teSid, teTip,
         teUnlock, tuNum, tuTime, pigGold, gender, headInfos, headFrame, unLockHeadInfos,
         unLockHeadFrames, physical, physicalTime, unlockHeadDialog)
};

struct Task {
  TaskDetail detail;
  std::vector<ExternalTask::TInfo> infos;
  // The recovery keeps at most the first three entries once they are in the data-center model.
  std::vector<int> types;
  void InitData() { *this = {}; }
  void ReadLocalData();
  void UpdateOnlineData() {}
  RECORD(Task, detail, infos, types)
};

struct Challenge {
  int cid = 0, maxlv = 0, newlv = 0;
  bool bHellMode = false, bReceive = false, unlock = false;
  int chestid = 0, posid = 0;
  std::vector<int> usedid;
  std::string refTime;
  // A list of numbers, where StarMap::lvStar is a map keyed by text; the two share a name but not
  // a shape.
  std::vector<int> lvStar;
  void InitData();
  void ReadLocalData();
  void UpdateOnlineData() {}
  RECORD(Challenge, cid, maxlv, newlv, bHellMode, bReceive, unlock, chestid, posid, usedid, refTime,
         lvStar)
};

struct StarMap {
  // A missing entry does not count as zero: GetSumStar takes it as 3. With levels 1 to 3 to sum
  // and only level 2 held, at 1, the sum is 3 + 1 + 3 = 7.
  CountMap lvStar;
  void InitData() { *this = {}; }
  void ReadLocalData();
  void UpdateOnlineData() {}
  /// Levels 1 to the user's levels passed, 3 for a level without an entry.
  int GetSumStar(const User& user) const;
  RECORD(StarMap, lvStar)
};

// The recovery does not take this document over: kTaken has no entry for it.
struct Other {
  int login3c = 0, adGoldOpen = 12, wadMagicStick = 0, wadTheme = 0, wadHint = 0, wadRefresh = 0;
  std::string firstDay, loginDaily;
  int FGAdvNum = 0;
  std::string FGRefTime;
  bool FGChest = false, RateUsOpen = false, FirstBegin = false;
  int nAdNum = 0;
  void InitData();
  void ReadLocalData();
  void UpdateOnlineData() {}
  RECORD(Other, login3c, adGoldOpen, wadMagicStick, wadTheme, wadHint, wadRefresh, firstDay,
         loginDaily, FGAdvNum, FGRefTime, FGChest, RateUsOpen, FirstBegin, nAdNum)
};

struct AmusementPark {
  bool unlock = false;
  CountMap tickets;
  void InitData();
  void ReadLocalData();
  // Not an empty body here, nor in Backpack, so code that walks the documents must not leave this
  // step out.
  void UpdateOnlineData();
  RECORD(AmusementPark, unlock, tickets)
};

struct Backpack {
  // Has the same key and value types as the data-center wallet's map, with the prop's name as the
  // key.
  CountMap prop;
  void InitData();
  void ReadLocalData();
  void UpdateOnlineData();
  RECORD(Backpack, prop)
};

struct AchievementUser {
  int winNum = 0, loseNum = 0, resurgenceNum = 0, maxScore = 0, sumScore = 0, sumEliminate = 0,
      sumStar = 0, sumWeekStar = 0;
  // The global record from achievements.h, shared with the current model: renaming one of its
  // fields affects both.
  PVPUser pVPUser;
  void InitData();
  void ReadLocalData();
  void UpdateOnlineData() {}
  RECORD(AchievementUser, winNum, loseNum, resurgenceNum, maxScore, sumScore, sumEliminate, sumStar,
         sumWeekStar, pVPUser)
};

struct AchievementChallenge {
  int winNum = 0, loseNum = 0, resurgenceNum = 0;
  void InitData() { *this = {}; }
  void ReadLocalData();
  void UpdateOnlineData() {}
  RECORD(AchievementChallenge, winNum, loseNum, resurgenceNum)
};

struct AchievementPark {
  int sumNum = 0, sumVesk = 0, maxVeskScore = 0, sumFindSame = 0, maxFindSameScore = 0, sumWood = 0,
      maxWoodScore = 0, sumKlotski = 0, maxKlotskiScore = 0;
  void InitData() { *this = {}; }
  void ReadLocalData();
  void UpdateOnlineData() {}
  RECORD(AchievementPark, sumNum, sumVesk, maxVeskScore, sumFindSame, maxFindSameScore, sumWood,
         maxWoodScore, sumKlotski, maxKlotskiScore)
};

}  // namespace DataFirestore

/*
 * Models the player's progress, settings, purchases of looks and piggy-bank counters as one store.
 * The base class declares the fields with their generated accessors, and the constructor binds the
 * public lists to the protected vectors before InitData fills in the defaults. After a load, the
 * final class corrects the level numbers, and during play it adds the elapsed time to the total.
 * Times are kept as text, not as DateTime values.
 */
#pragma once

#include "data/store/abs_data_model.h"
#include "data/store/db_list.h"

namespace DataCenter {

/// The player's main progress and settings.
class IUser : public AbsDataModel {
 public:
  // The first five are Permanent, so they outlast a profile reset; of these only bExeAd is also
  // uploaded. The flag pigFirst is stored with the profile but stays on the device.
  static constexpr FieldTag kTags[] = {
      {"languageid", {DBStoreType::Permanent, DBPutType::Local}},
      {"bMusic", {DBStoreType::Permanent, DBPutType::Local}},
      {"bSound", {DBStoreType::Permanent, DBPutType::Local}},
      {"bShock", {DBStoreType::Permanent, DBPutType::Local}},
      {"bExeAd", {DBStoreType::Permanent, DBPutType::Remote}},
      {"pigFirst", {DBStoreType::Save, DBPutType::Local}},
  };
  using FlagMap = OrderedMap<std::string, bool>;

  // Defined in the source file, since it must bind the four lists before it sets the defaults.
  IUser();
  void InitData() override;

  DB_PROP(int, totalTime, TotalTime)
  DB_PROP(std::string, languageid, Languageid)
  DB_PROP(bool, bMusic, BMusic)
  DB_PROP(bool, bSound, BSound)
  DB_PROP(bool, bShock, BShock)
  DB_PROP(bool, bExeAd, BExeAd)
  DB_PROP(int, maxlv, Maxlv)
  DB_PROP(int, newlv, Newlv)
  DB_PROP(int, adventureMaxLv, AdventureMaxLv)
  DB_PROP(int, siDay, SiDay)
  DB_PROP(std::string, siTime, SiTime)
  DB_PROP(bool, siReceive, SiReceive)
  DB_PROP(int, scStar, ScStar)
  DB_PROP(int, scid, Scid)
  DB_PROP(bool, scReceive, ScReceive)
  DB_PROP(int, bgSid, BgSid)
  DB_PROP(int, newBgSid, NewBgSid)
  DB_PROP(bool, bgTip, BgTip)
  DB_MAP(FlagMap, bgUnlock, BgUnlock, std::string)
  DB_PROP(bool, teTip, TeTip)
  DB_MAP(FlagMap, teUnlock, TeUnlock, std::string)
  DB_PROP(int, tuNum, TuNum)
  DB_PROP(std::string, tuTime, TuTime)
  DB_PROP(int, pigGold, PigGold)
  DB_PROP(int, pigPremiums, PigPremiums)
  DB_PROP(bool, pigFirst, PigFirst)
  DB_PROP(int, gender, Gender)
  DB_PROP(int, headFrame, HeadFrame)
  DB_PROP(int, physical, Physical)
  DB_PROP(std::string, physicalTime, PhysicalTime)
  DB_PROP(bool, unlockHeadDialog, UnlockHeadDialog)
  DB_PROP(float, totalConsume, TotalConsume)

  DBList<int> TeSid;
  // The public face of the vector headInfos below; the two share one set of entries through the
  // binding made in the constructor.
  DBList<int> HeadInfos;
  DBList<int> UnLockHeadInfos;
  DBList<int> UnLockHeadFrames;

 protected:
  // The plain numbers and flags have no initialisers, so InitData must give each of them a value.
  int totalTime;
  std::string languageid;
  bool bMusic;
  bool bSound;
  bool bShock;
  bool bExeAd;
  int maxlv;
  int newlv;
  int adventureMaxLv;
  int siDay;
  std::string siTime;
  bool siReceive;
  int scStar;
  // Starts at -1, as do bgSid and newBgSid, so 0 stays distinct from the starting state.
  int scid;
  bool scReceive;
  int bgSid;
  int newBgSid;
  bool bgTip;
  FlagMap bgUnlock;
  std::vector<int> teSid;
  bool teTip;
  FlagMap teUnlock;
  int tuNum;
  std::string tuTime;
  int pigGold;
  int pigPremiums;
  bool pigFirst;
  // Starts at -1, which keeps 0 free as a real value.
  int gender;
  std::vector<int> headInfos;
  int headFrame;
  std::vector<int> unLockHeadInfos;
  std::vector<int> unLockHeadFrames;
  int physical;
  // Empty at first, unlike the other time texts, so a reader must allow for text that holds no
  // time.
  std::string physicalTime;
  bool unlockHeadDialog;
  float totalConsume;

  // Names the protected vectors, not the public lists bound to them. A new member needs an entry
  // here, a default in InitData and an accessor.
  DB_FIELDS(IUser, totalTime, languageid, bMusic, bSound, bShock, bExeAd, maxlv, newlv,
            adventureMaxLv, siDay, siTime, siReceive, scStar, scid, scReceive, bgSid, newBgSid,
            bgTip, bgUnlock, teSid, teTip, teUnlock, tuNum, tuTime, pigGold, pigPremiums, pigFirst,
            gender, headInfos, headFrame, unLockHeadInfos, unLockHeadFrames, physical, physicalTime,
            unlockHeadDialog, totalConsume)
};

class User final : public IUser {
 public:
  static constexpr const char* kName = "User";

  /// Books the whole seconds played since the last call.
  void UpdateGameTotalTime();

  /// A damaged store can hold a negative level, which no road or table has.
  void ReadLocalData() override;
};

}  // namespace DataCenter

/*
 * Holds a mixed set of daily allowances, counters and revenue sums as one stored model. The
 * constructor fills the fields through InitData, which can run again later to put the same kinds
 * of defaults back. Access goes through generated properties, except for playDay, whose accessors
 * are written by hand. The tag table and the field list at the end have to stay in step with the
 * members.
 */
#pragma once

#include "data/store/abs_data_model.h"

namespace DataCenter {

/// Daily allowances and counters that belong to no single feature.
class IOther : public AbsDataModel {
 public:
  // The first four are Permanent, the type that outlasts a profile reset, and stay local. The
  // store type None fits playDay, whose setter only assigns.
  static constexpr FieldTag kTags[] = {
      {"adsRevenue", {DBStoreType::Permanent, DBPutType::Local}},
      {"adsRevenueMax", {DBStoreType::Permanent, DBPutType::Local}},
      {"lifetimeRevenue", {DBStoreType::Permanent, DBPutType::Local}},
      {"attrack", {DBStoreType::Permanent, DBPutType::Local}},
      {"playDay", {DBStoreType::None, DBPutType::Local}},
  };

  IOther() { IOther::InitData(); }
  /// The advert allowances take the loaded maxima, which are 0 before the tables load.
  void InitData() override;

  // Where a field's own name starts with a capital, the property name takes a trailing underscore,
  // because a class cannot give a data member and a function the same name.
  DB_PROP(int, login3c, Login3c)
  DB_PROP(int, adGoldOpen, AdGoldOpen)
  DB_PROP(int, wadMagicStick, WadMagicStick)
  DB_PROP(int, wadTheme, WadTheme)
  DB_PROP(int, wadHint, WadHint)
  DB_PROP(int, wadRefresh, WadRefresh)
  DB_PROP(std::string, firstDay, FirstDay)
  DB_PROP(std::string, loginDaily, LoginDaily)
  DB_PROP(int, FGAdvNum, FGAdvNum_)
  DB_PROP(std::string, FGRefTime, FGRefTime_)
  DB_PROP(bool, FGChest, FGChest_)
  DB_PROP(bool, RateUsOpen, RateUsOpen_)
  DB_PROP(bool, FirstBegin, FirstBegin_)
  DB_PROP(int, nAdNum, NAdNum)
  DB_PROP(int, buyNum, BuyNum)
  DB_PROP(std::string, buyInterval, BuyInterval)
  DB_PROP(float, adsRevenue, AdsRevenue)
  DB_PROP(float, adsRevenueMax, AdsRevenueMax)
  DB_PROP(float, lifetimeRevenue, LifetimeRevenue)
  DB_PROP(std::string, reviveRefTime, ReviveRefTime)
  DB_PROP(int, reviveAdNum, ReviveAdNum)
  DB_PROP(bool, attrack, Attrack)
  /// Counted afresh at each launch; never stored.
  int PlayDay() const { return playDay; }
  // A bare assignment, so setting the value asks for no save.
  void SetPlayDay(int value) { playDay = value; }

 protected:
  // The numbers and flags have no initialisers, so InitData must assign them all; one added here
  // but forgotten there would start with an indeterminate value.
  int login3c;
  int adGoldOpen;
  int wadMagicStick;
  int wadTheme;
  int wadHint;
  int wadRefresh;
  std::string firstDay;
  std::string loginDaily;
  int FGAdvNum;
  std::string FGRefTime;
  bool FGChest;
  bool RateUsOpen;
  bool FirstBegin;
  int nAdNum;
  int buyNum;
  std::string buyInterval;
  float adsRevenue;
  float adsRevenueMax;
  float lifetimeRevenue;
  std::string reviveRefTime;
  int reviveAdNum;
  bool attrack;
  int playDay;

  // Lists playDay too, although it is not stored: its tag decides that, not this list.
  DB_FIELDS(IOther, login3c, adGoldOpen, wadMagicStick, wadTheme, wadHint, wadRefresh, firstDay,
            loginDaily, FGAdvNum, FGRefTime, FGChest, RateUsOpen, FirstBegin, nAdNum, buyNum,
            buyInterval, adsRevenue, adsRevenueMax, lifetimeRevenue, reviveRefTime, reviveAdNum,
            attrack, playDay)
};

class Other final : public IOther {
 public:
  static constexpr const char* kName = "Other";
};

}  // namespace DataCenter

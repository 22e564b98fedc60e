/*
 * The model of one challenge period, with plain values behind setters and two lists behind DBList
 * members. The constructor binds each list to its vector, and so has to run before either list is
 * used.
 */
#pragma once

#include "data/store/abs_data_model.h"
#include "data/store/db_list.h"

namespace DataCenter {

/// The current challenge period: its configuration, chest and map, levels passed and stars.
class IChallenge : public AbsDataModel {
 public:
  IChallenge();
  void InitData() override;

  DB_PROP(int, cid, Cid)
  DB_PROP(int, maxlv, Maxlv)
  DB_PROP(int, newlv, Newlv)
  DB_PROP(bool, bHellMode, BHellMode)
  DB_PROP(bool, bReceive, BReceive)
  DB_PROP(bool, unlock, Unlock)
  DB_PROP(int, chestid, Chestid)
  DB_PROP(int, posid, Posid)
  DB_PROP(std::string, refTime, RefTime)

  DBList<int> Usedid;
  // Declared above the vectors, hence constructed before them; the binding waits for the
  // constructor's body, where all members exist.
  DBList<int> LvStar;

 protected:
  int cid;
  int maxlv;
  int newlv;
  bool bHellMode;
  bool bReceive;
  bool unlock;
  int chestid;
  int posid;
  std::vector<int> usedid;
  // Kept as text; a reset fills in today's date, not an empty string.
  std::string refTime;
  std::vector<int> lvStar;

  DB_FIELDS(IChallenge, cid, maxlv, newlv, bHellMode, bReceive, unlock, chestid, posid, usedid,
            refTime, lvStar)
};

class Challenge final : public IChallenge {
 public:
  static constexpr const char* kName = "Challenge";
};

}  // namespace DataCenter

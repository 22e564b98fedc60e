/*
 * Defines four small stored models: park tickets, the battle pass, the difficulty factors and the
 * configuration group. In each, a base class holds the fields, their defaults and their generated
 * accessors, and a final class adds the store name and a few lookups. The constructors call
 * InitData, so a new model has its defaults before stored values are laid over them. The map
 * lookups treat a missing key as a case of its own, not as zero.
 */
#pragma once

#include "data/store/abs_data_model.h"

namespace DataCenter {

/// The park's tickets per mini-game and a few park flags.
class IAmusementPark : public AbsDataModel {
 public:
  using TicketMap = OrderedMap<std::string, int>;

  // The call names its class because virtual dispatch in a constructor would not reach a derived
  // override anyway.
  IAmusementPark() { IAmusementPark::InitData(); }
  void InitData() override {
    unlock = false;
    tickets = {};
    findSumDifficulty = 20;
    magicCubeFreeOne = matchTileFreeOne = true;
  }

  DB_PROP(bool, unlock, Unlock)
  DB_MAP(TicketMap, tickets, Tickets, std::string)
  DB_PROP(int, findSumDifficulty, FindSumDifficulty)
  DB_PROP(bool, magicCubeFreeOne, MagicCubeFreeOne)
  DB_PROP(bool, matchTileFreeOne, MatchTileFreeOne)

 protected:
  bool unlock;
  // No entry and an entry of 0 differ: the first reads as the configured start, the second as no
  // tickets left.
  TicketMap tickets;
  int findSumDifficulty;
  bool magicCubeFreeOne;
  bool matchTileFreeOne;

  DB_FIELDS(IAmusementPark, unlock, tickets, findSumDifficulty, magicCubeFreeOne, matchTileFreeOne)
};

// ModifyTickets creates the entry on first use. With a configured start of 3 and no entry, an
// offset of -1 stores 2, and later reads take that number instead of the configuration.
class AmusementPark final : public IAmusementPark {
 public:
  static constexpr const char* kName = "AmusementPark";

  /// The configured start while the game has no entry yet.
  int GetTickets(const std::string& key);
  /// No bound either way.
  void ModifyTickets(const std::string& key, int off) { SetTickets(key, GetTickets(key) + off); }
};

/// The battle pass.
class IBattleToken : public AbsDataModel {
 public:
  using GradeMap = OrderedMap<int, int>;

  IBattleToken() { IBattleToken::InitData(); }
  void InitData() override {
    receivedRewards = {};
    curGrade = surNum = 0;
    isUnlock = false;
  }

  /// Per pass level: 1 the free reward claimed, 4 the premium one, 5 both.
  DB_MAP(GradeMap, receivedRewards, ReceivedRewards, int)
  DB_PROP(int, curGrade, CurGrade)
  DB_PROP(int, surNum, SurNum)
  DB_PROP(bool, isUnlock, IsUnlock)

 protected:
  // The two claims add up, 1 + 4 = 5, so either can be made first and still be told apart. A level
  // without an entry has nothing claimed.
  GradeMap receivedRewards;
  int curGrade;
  int surNum;
  bool isUnlock;

  DB_FIELDS(IBattleToken, receivedRewards, curGrade, surNum, isUnlock)
};

// Adds only the store name; the rules for claiming are left to the callers.
class BattleToken final : public IBattleToken {
 public:
  static constexpr const char* kName = "BattleToken";
};

/// The dynamic difficulty of the normal levels.
class IDifficulty : public AbsDataModel {
 public:
  using FactorMap = OrderedMap<std::string, float>;

  IDifficulty() { IDifficulty::InitData(); }
  void InitData() override {
    factors = {};
    failurelv = failureCount = level = 0;
    factor = 0;
  }

  DB_MAP(FactorMap, factors, Factors, std::string)
  DB_PROP(int, failurelv, Failurelv)
  DB_PROP(int, failureCount, FailureCount)
  DB_PROP(float, factor, Factor)
  DB_PROP(int, level, Level)

 protected:
  // Keyed factors, separate from the single factor below; InitData empties the map and sets that
  // one to 0.
  FactorMap factors;
  int failurelv;
  int failureCount;
  float factor;
  int level;

  DB_FIELDS(IDifficulty, factors, failurelv, failureCount, factor, level)
};

class Difficulty final : public IDifficulty {
 public:
  static constexpr const char* kName = "Difficulty";

  // The caller supplies the fallback, and the lookup never inserts it. With only "a" stored as
  // 0.5, asking for "b" with a default of 1 returns 1 and leaves the map unchanged.
  float GetFactors(const std::string& key, float default_value) const {
    const float* found = factors.Find(key);
    return found ? *found : default_value;
  }
};

/// The player's configuration group. Permanent, so it survives a reset of the profile.
class IUserGroup : public AbsDataModel {
 public:
  // All three are Remote as well, so the group is uploaded and not just kept on the device.
  static constexpr FieldTag kTags[] = {
      {"kType", {DBStoreType::Permanent, DBPutType::Remote}},
      {"groupID", {DBStoreType::Permanent, DBPutType::Remote}},
      {"version", {DBStoreType::Permanent, DBPutType::Remote}},
  };

  IUserGroup() { IUserGroup::InitData(); }
  void InitData() override {
    // The group a player has until another is set or loaded; version 0 goes with it.
    kType = 1;
    groupID = 99;
    version = 0;
  }

  DB_PROP(int, kType, KType)
  DB_PROP(int, groupID, GroupID)
  DB_PROP(int, version, Version)

 protected:
  int kType;
  int groupID;
  int version;

  DB_FIELDS(IUserGroup, kType, groupID, version)
};

class UserGroup final : public IUserGroup {
 public:
  static constexpr const char* kName = "UserGroup";
};

}  // namespace DataCenter

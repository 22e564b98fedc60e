/*
 * Three stored models of plain counters. Each pairs a base class, which holds the fields, their
 * accessors and their defaults, with a final class that adds only the store's name. The
 * constructor calls InitData, so the same code gives a new object its first values and resets an
 * old one. Nothing here adds up or compares: callers work out the new value and hand it to a
 * setter.
 */
#pragma once

#include "data/store/abs_data_model.h"

/// The PVP record kept in the achievement model.
struct PVPUser {
  // These initialisers are also the reset values, as InitData of the user model assigns an empty
  // record.
  bool hasShowDialog = false;
  int pvpWinNum = 0;
  int pvpLoseNum = 0;
  int pvpRankLevel = 0;
  RECORD(PVPUser, hasShowDialog, pvpWinNum, pvpLoseNum, pvpRankLevel)
};

namespace DataCenter {

/// Wins, losses and revives in challenge levels.
class IAchievementChallenge : public AbsDataModel {
 public:
  // The qualified call names this class's own version: while a base is being constructed, a
  // virtual call would not reach a derived override anyway.
  IAchievementChallenge() { IAchievementChallenge::InitData(); }
  void InitData() override { winNum = loseNum = resurgenceNum = 0; }

  DB_PROP(int, winNum, WinNum)
  DB_PROP(int, loseNum, LoseNum)
  DB_PROP(int, resurgenceNum, ResurgenceNum)

 protected:
  // Declared without initialisers: a field added here but not to InitData would start with an
  // indeterminate value.
  int winNum;
  int loseNum;
  int resurgenceNum;

  // The old cloud record has fields of the same names, and the recovery relies on that match.
  DB_FIELDS(IAchievementChallenge, winNum, loseNum, resurgenceNum)
};

class AchievementChallenge final : public IAchievementChallenge {
 public:
  // The recovery's kTaken table finds the store by this same text.
  static constexpr const char* kName = "AchievementChallenge";
};

/// Games started and best scores in the park.
class IAchievementPark : public AbsDataModel {
 public:
  IAchievementPark() { IAchievementPark::InitData(); }
  // The two chained assignments together cover all nine fields; a new counter has to join one of
  // them.
  void InitData() override {
    sumNum = sumVesk = maxVeskScore = sumFindSame = maxFindSameScore = 0;
    sumWood = maxWoodScore = sumKlotski = maxKlotskiScore = 0;
  }

  // The setters take any int. Whoever sets a max field must compare with the old best first, or a
  // lower score would replace it.
  DB_PROP(int, sumNum, SumNum)
  DB_PROP(int, sumVesk, SumVesk)
  DB_PROP(int, maxVeskScore, MaxVeskScore)
  DB_PROP(int, sumFindSame, SumFindSame)
  DB_PROP(int, maxFindSameScore, MaxFindSameScore)
  DB_PROP(int, sumWood, SumWood)
  DB_PROP(int, maxWoodScore, MaxWoodScore)
  DB_PROP(int, sumKlotski, SumKlotski)
  DB_PROP(int, maxKlotskiScore, MaxKlotskiScore)

 protected:
  int sumNum;
  int sumVesk;
  int maxVeskScore;
  int sumFindSame;
  int maxFindSameScore;
  int sumWood;
  int maxWoodScore;
  int sumKlotski;
  int maxKlotskiScore;

  DB_FIELDS(IAchievementPark, sumNum, sumVesk, maxVeskScore, sumFindSame, maxFindSameScore, sumWood,
            maxWoodScore, sumKlotski, maxKlotskiScore)
};

class AchievementPark final : public IAchievementPark {
 public:
  static constexpr const char* kName = "AchievementPark";
};

/// Counters of the normal levels, the star totals and the PVP record.
class IAchievementUser : public AbsDataModel {
 public:
  IAchievementUser() { IAchievementUser::InitData(); }
  void InitData() override {
    winNum = loseNum = resurgenceNum = maxScore = sumScore = sumEliminate = 0;
    sumStar = sumWeekStar = 0;
    // Resets the whole record at once, including whether its dialog has been shown.
    pVPUser = {};
  }

  // The PVP record is one field among the counters, and its type is written with a leading ::
  // because the last argument uses the same name inside this class.
  DB_PROP(int, winNum, WinNum)
  DB_PROP(int, loseNum, LoseNum)
  DB_PROP(int, resurgenceNum, ResurgenceNum)
  DB_PROP(int, maxScore, MaxScore)
  DB_PROP(int, sumScore, SumScore)
  DB_PROP(int, sumEliminate, SumEliminate)
  DB_PROP(int, sumStar, SumStar)
  DB_PROP(int, sumWeekStar, SumWeekStar)
  DB_RECORD(::PVPUser, pVPUser, PVPUser)

 protected:
  int winNum;
  int loseNum;
  int resurgenceNum;
  int maxScore;
  int sumScore;
  int sumEliminate;
  int sumStar;
  int sumWeekStar;
  ::PVPUser pVPUser;

  // Has to name each stored field, pVPUser included; the record's own fields are listed in its
  // RECORD.
  DB_FIELDS(IAchievementUser, winNum, loseNum, resurgenceNum, maxScore, sumScore, sumEliminate,
            sumStar, sumWeekStar, pVPUser)
};

class AchievementUser final : public IAchievementUser {
 public:
  static constexpr const char* kName = "AchievementUser";
};

}  // namespace DataCenter

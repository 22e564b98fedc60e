/*
 * Covers the battle pass: points that turn into grades, the season and level gates, and the claims
 * of free and premium rewards. Tests write the grade and points straight into the BattleToken
 * model and then call the manager, which reads and updates that model. The state of a grade is a
 * sum of flags, one part for each side claimed and one for the premium side being open.
 */
#include "economy/battle_pass/battle_token_mgr.h"

#include "data/models/small_models.h"
#include "data/wallet/prop_mng.h"
#include "flow/road_test.h"
#include "framework/global.h"

namespace {

class BattlePass : public RoadTest {
 protected:
  // The season runs from yesterday to 30 days ahead, so the current time is inside it, and the
  // level gate is lowered to 0. The range is written before Init so that the manager starts from
  // it.
  void SetUp() override {
    RoadTest::SetUp();
    cf_const::unLockBattleToken = 0;
    cf_const::rangeBattleTokenTime = {DateTime::Now().AddDays(-1).ToIso(),
                                      DateTime::Now().AddDays(30).ToIso()};
    pass().Init();
  }

  BattleTokenMgr& pass() { return *Global::pBattleTokenMgr; }
  DataCenter::BattleToken& token() { return *DB::BattleToken; }
};

}  // namespace

TEST_F(BattlePass, GradesRiseEveryFivePointsAndStopAtTheTop) {
  struct Case {
    int grade, points;
    TokenProduceSpot spot;
    int grade2, points2;
    bool upgrade;
  };
  // A grade takes five points. Ordinary and Park add 1 and Challenge adds 2, so 4 + 2 gives one
  // grade and leaves 1 point. From grade 49 the same sum leaves 0, because 50 is the top, and at
  // 50 further points change nothing.
  for (const Case& c : {Case{0, 4, TokenProduceSpot::Ordinary, 1, 0, true},
                        Case{0, 4, TokenProduceSpot::Challenge, 1, 1, true},
                        Case{3, 2, TokenProduceSpot::Park, 3, 3, false},
                        Case{49, 4, TokenProduceSpot::Challenge, 50, 0, true},
                        Case{50, 0, TokenProduceSpot::Challenge, 50, 0, false}}) {
    token().SetCurGrade(c.grade);
    token().SetSurNum(c.points);
    pass().AddNum(c.spot);
    EXPECT_EQ(token().CurGrade(), c.grade2) << c.grade << "+" << c.points;
    EXPECT_EQ(token().SurNum(), c.points2) << c.grade << "+" << c.points;
    EXPECT_EQ(pass().isHasNewUpgrade, c.upgrade) << c.grade << "+" << c.points;
  }
}

TEST_F(BattlePass, EarnsNothingOutsideItsSeasonOrBeforeItsLevel) {
  cf_const::rangeBattleTokenTime = {"2020-01-01T00:00:00", "not a date"};
  pass().Init();
  EXPECT_FALSE(pass().JudgeShow()) << "an end that does not read is the start-up";
  // AddNum has to check the season itself: called outside it, the points stay at 0.
  pass().AddNum(TokenProduceSpot::Ordinary);
  EXPECT_EQ(token().SurNum(), 0);
  pass().Init();
  cf_const::rangeBattleTokenTime = {DateTime::Now().AddDays(-1).ToIso(),
                                    DateTime::Now().AddDays(1).ToIso()};
  pass().Init();
  // The season is open again at this point, so the refusal comes from the level gate alone.
  cf_const::unLockBattleToken = 99;
  EXPECT_FALSE(pass().JudgeShow());
}

TEST_F(BattlePass, ClaimsEachSideOnceAndShowsWhatIsDue) {
  // At grade 1 the rewards of grades 0 and 1 are both due, which is why both must be claimed
  // before nothing is left to receive.
  token().SetCurGrade(1);
  EXPECT_TRUE(pass().JudgeHasCanReceive());
  const int hints = Global::pProp->hint();
  int closed = 0;
  const Action<> count = [&] { ++closed; };
  pass().Receive(0, false, count);
  pass().Receive(0, false, count);
  // The last grade is 50, so a claim for 51 must pay nothing, like the repeated claim before it.
  pass().Receive(51, false, count);
  EXPECT_EQ(Global::pProp->hint(), hints + 1) << "grade 0's free reward, once";
  EXPECT_EQ(pass().GetState(0), BattleTokenMgr::kFreeClaimed);
  pass().SetIsUnlockSenior(true);
  EXPECT_EQ(pass().GetState(0), BattleTokenMgr::kFreeClaimed + BattleTokenMgr::kPremiumOpen);
  pass().Receive(0, true, count);
  pass().Receive(0, true, count);
  pass().Receive(1, false, count);
  pass().Receive(1, true, count);
  EXPECT_FALSE(pass().JudgeHasCanReceive());
  EXPECT_EQ(pass().GetState(0), 7);
  // Seven Receive calls were made, but only four paid: the free and premium sides of grades 0 and
  // 1.
  EXPECT_EQ(Dialogs().size(), 4u) << "one reward dialog a claim";
  EXPECT_EQ(pass().GetInfos().size(), 51u);
}

TEST_F(BattlePass, GradesBeyondTheTableUseItsLastRow) {
  // The rows are copied before the cut and put back at the end. With 30 rows left, grades 29 and
  // 50 both give index 29.
  const auto rows = DataCfg::cfbt_BattleTokenRewards;
  DataCfg::cfbt_BattleTokenRewards.resize(30);
  EXPECT_EQ(BattleTokenMgr::Row(29), &DataCfg::cfbt_BattleTokenRewards[29]);
  EXPECT_EQ(BattleTokenMgr::Row(50), &DataCfg::cfbt_BattleTokenRewards[29]);
  DataCfg::cfbt_BattleTokenRewards = rows;
}

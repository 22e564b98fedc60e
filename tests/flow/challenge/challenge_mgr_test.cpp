/*
 * Runs the challenge manager at fixed dates and checks what it derives from them: the row, the end
 * of the period, the map layout, the chest and the stored progress. Results are read both from the
 * manager and from DB::Challenge, since a period has to survive a restart and give way when its
 * time is up or its stored values no longer read. The plain tests call the layout and chest draws
 * directly with small tables and seeded randoms. The last test checks that the shipped tables
 * agree with each other, because rows and layouts are combined freely.
 */
#include "flow/challenge/challenge_mgr.h"

#include <set>

#include "board/levels/level_config.h"
#include "data/models/challenge.h"
#include "flow/road_test.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"
#include "framework/util/string_extend.h"
#include "platform/random.h"

using Challenge::ChallengeMgr;
namespace Clock = platform::Clock;
using platform::DateTime;

class ChallengePeriod : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    mgr = Global::pChallenge;
    // With three days to a period, period 763 starts on day 763 * 3 = 2289, which is 3 January,
    // and so ends as 6 January begins. The dates expected below depend on this value.
    cf_const::challengeRefreshCycle = 3;
    // Day 2290 since the periods' epoch: period 763, its second day.
    Clock::Set(DateTime(2027, 1, 4, 10, 0, 0));
  }
  ChallengeMgr* mgr = nullptr;
  platform::Random random{7};
};

TEST_F(ChallengePeriod, AFirstLaunchStartsThePeriodOfTheDate) {
  mgr->Init();
  // 763 is 95 * 8 + 3, and the zero-based index 3 holds the row with id 4.
  EXPECT_EQ(mgr->Id(), 4) << "row 763 mod 8 of the ordinary rows";
  EXPECT_EQ(mgr->cfg.id, 4);
  EXPECT_EQ(mgr->RefreshTime(), DateTime(2027, 1, 6));
  // Fourteen hours are left of 4 January, and the whole of 5 January adds 24.
  EXPECT_EQ(mgr->GetTimeRemaining(), 38 * 3600);
  EXPECT_FALSE(mgr->IsHellMode());
  EXPECT_NE(mgr->ChestId(), 1) << "the first chest is never given";
  EXPECT_EQ(mgr->chestCfg.isHellMode, 0);
  EXPECT_EQ(mgr->posCfg.id, mgr->PosId());
  EXPECT_EQ(mgr->UsedPosId(), std::vector<int>{mgr->PosId()});
  EXPECT_EQ(DB::Challenge->LvStar.Get(), std::vector<int>(5, 0));
}

TEST_F(ChallengePeriod, OnItsLastDayAPeriodEndsAtTheNextMidnight) {
  Clock::Set(DateTime(2027, 1, 5, 23, 0, 0));
  mgr->Init();
  EXPECT_EQ(mgr->RefreshTime(), DateTime(2027, 1, 6));
  // Progress, the received flag, a star and a stored rank are all set to something other than
  // their defaults, so that each one the reset misses shows up below.
  mgr->SetMaxLv(5);
  mgr->SetIsReceived(true);
  mgr->SetStar(0, 2);
  StorageMgr::SetInt("users.ChallengeWinRank.1", 4);

  // One second past the end the remaining time stops at 0 instead of turning negative.
  Clock::Set(DateTime(2027, 1, 6, 0, 0, 1));
  EXPECT_EQ(mgr->GetTimeRemaining(), 0);
  mgr->Reset(random);
  EXPECT_EQ(mgr->MaxLv(), 0);
  EXPECT_FALSE(mgr->IsReceived());
  EXPECT_EQ(DB::Challenge->LvStar.Get(), std::vector<int>(5, 0));
  EXPECT_FALSE(StorageMgr::IsHave("users.ChallengeWinRank.1"));
  // The new end is three days after the old one, and 764 mod 8 is 4, which gives the row with id
  // 5.
  EXPECT_EQ(mgr->RefreshTime(), DateTime(2027, 1, 9));
  EXPECT_EQ(mgr->Id(), 5) << "period 764";
}

TEST_F(ChallengePeriod, HellModeKeepsTheMapAndLastsUntilThePeriodEnds) {
  mgr->Init();
  // The layout and the end belong to the period, not to the mode, so they are noted before the
  // switch and compared after the restart. The row and the chest do change with the mode.
  const int layout = mgr->PosId();
  const DateTime end = mgr->RefreshTime();
  mgr->SetMaxLv(5);
  mgr->SetIsReceived(true);
  mgr->BecomeHellMode(random);
  EXPECT_TRUE(mgr->IsHellMode());
  // 3 + 570 is 573, which leaves 1 when divided by 4, and index 1 of the hell rows has id 102.
  EXPECT_EQ(mgr->Id(), 102) << "hell index (3 + 3 * 190) mod 4";
  EXPECT_EQ(mgr->chestCfg.isHellMode, 1);
  EXPECT_NE(mgr->ChestId(), 11);
  EXPECT_EQ(mgr->MaxLv(), 0);
  EXPECT_FALSE(mgr->IsReceived());

  const int chest = mgr->ChestId();
  mgr->Init();  // a restart within the period
  EXPECT_TRUE(mgr->IsHellMode());
  EXPECT_EQ(mgr->cfg.id, 102);
  EXPECT_EQ(mgr->ChestId(), chest);
  EXPECT_EQ(mgr->PosId(), layout);
  EXPECT_EQ(mgr->RefreshTime(), end);
}

TEST_F(ChallengePeriod, AStoredPeriodThatNoLongerReadsStartsANewOne) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"row", [] { DB::Challenge->SetCid(999); }},
      {"layout", [] { DB::Challenge->SetPosid(999); }},
      {"chest", [] { DB::Challenge->SetChestid(999); }},
      {"date", [] { DB::Challenge->SetRefTime("soon"); }},
  };
  for (const Case& c : cases) {
    // Each round begins with a readable period, so only the one spoiled value can cause the
    // restart. The progress of 3 would remain if the period were wrongly kept.
    mgr->Init();
    mgr->SetMaxLv(3);
    c.spoil();
    mgr->Reset(random);
    EXPECT_EQ(mgr->MaxLv(), 0) << c.what;
    // The clock has not moved, so the new period is the same one by date: row 4 again, with the
    // same end.
    EXPECT_EQ(mgr->cfg.id, 4) << c.what;
    EXPECT_NE(mgr->posCfg.id, 0) << c.what;
    EXPECT_NE(mgr->chestCfg.id, 0) << c.what;
    EXPECT_EQ(mgr->RefreshTime(), DateTime(2027, 1, 6)) << c.what;
  }
}

TEST_F(ChallengePeriod, StarsOnlyRiseAndClearedLevelsOfAnOlderProfileCountAsThree) {
  // Writes a running period straight into the model, with two levels cleared but no stars. The end
  // still lies ahead, so Init keeps the period and fills in three stars for levels 0 and 1.
  DB::Challenge->SetMaxlv(2);
  DB::Challenge->SetCid(4);
  DB::Challenge->SetPosid(1);
  DB::Challenge->SetChestid(2);
  DB::Challenge->SetRefTime(DateTime(2027, 1, 6).ToString());
  mgr->Init();
  EXPECT_EQ(DB::Challenge->LvStar.Get(), (std::vector<int>{3, 3, 0, 0, 0}));
  EXPECT_EQ(mgr->CurLv(), 2);

  // The lower second result must not replace the 2. Index 9 lies outside the five levels: writing
  // there is ignored, and reading there or at -1 gives 0.
  mgr->SetStar(2, 2);
  mgr->SetStar(2, 1);
  mgr->SetStar(9, 3);
  EXPECT_EQ(mgr->GetStar(2), 2);
  EXPECT_EQ(mgr->GetStar(9), 0);
  EXPECT_EQ(mgr->GetStar(-1), 0);
}

TEST_F(ChallengePeriod, TheMapNamesItsLevelsAndLoadsThem) {
  LevelConfig::Load();
  mgr->Init();
  // Levels count from zero, so 4 is the last of the row's five and 5 is already past the end,
  // where the id is 0.
  mgr->SetCurLv(4);
  EXPECT_EQ(mgr->GetLvId(), 20);
  mgr->SetRootLevelData();
  ASSERT_NE(mgr->pRootLv, nullptr);
  EXPECT_EQ(mgr->pRootLv->id, 20);
  EXPECT_EQ(mgr->nChallengeGroupID, 4);
  EXPECT_GE(mgr->nMaxLayer, 1);
  mgr->SetCurLv(5);
  EXPECT_EQ(mgr->GetLvId(), 0) << "past the map";
}

TEST(ChallengeLayouts, NoLayoutReturnsWithinSixPeriodsAndSixRepeatInACycle) {
  platform::Random random(3);
  std::vector<cfbt_ChallengePos> six(6);
  for (int i = 0; i < 6; ++i) six[i].id = i + 1;
  std::vector<int> used, order;
  for (int period = 0; period < 18; ++period) {
    const int id = Challenge::Period::PickLayout(six, used, random);
    // The caller keeps the list at five entries by dropping the oldest before adding the new one.
    // With six layouts that leaves exactly one free choice from the sixth period on, so the first
    // order repeats for good.
    if (used.size() >= 5) used.erase(used.begin());
    used.push_back(id);
    order.push_back(id);
  }
  EXPECT_EQ(std::set<int>(order.begin(), order.begin() + 6).size(), 6u);
  for (size_t i = 6; i < order.size(); ++i) EXPECT_EQ(order[i], order[i - 6]) << i;
}

TEST(ChallengeChests, TheFirstChestOfAModeIsNeverDrawn) {
  platform::Random random(5);
  const std::vector<cfbt_ChallengeChest> chests = {
      {1, 0, ""}, {2, 0, ""}, {3, 0, ""}, {11, 1, ""}, {12, 1, ""}};
  std::set<int> normal, hell;
  // Sixty draws from two candidates are enough for both to turn up. Hell mode has only 12 left
  // once its first chest, 11, is excluded.
  for (int i = 0; i < 60; ++i) {
    normal.insert(Challenge::Period::PickChest(chests, false, random));
    hell.insert(Challenge::Period::PickChest(chests, true, random));
  }
  EXPECT_EQ(normal, (std::set<int>{2, 3}));
  EXPECT_EQ(hell, (std::set<int>{12}));
}

TEST_F(ChallengePeriod, TheShippedTablesHoldWhatTheMapsNeed) {
  LevelConfig::Load();
  std::set<int> levelIds;
  for (const LevelData& level : LevelConfig::ayChallengeLevels) {
    EXPECT_TRUE(levelIds.insert(level.id).second) << "level " << level.id << " twice";
    EXPECT_GT(level.time, 0) << "level " << level.id;
  }
  // Two chests are the minimum for a mode, since its first one is never drawn. The flag serves as
  // the array index, so it must be 0 or 1.
  int chests[2] = {0, 0};
  for (const cfbt_ChallengeChest& chest : DataCfg::cfbt_ChallengeChests) ++chests[chest.isHellMode];
  EXPECT_GE(chests[0], 2);
  EXPECT_GE(chests[1], 2);
  // Five layouts are remembered as used, so a sixth is needed for a draw to have anything left.
  EXPECT_GE(DataCfg::cfbt_ChallengePoss.size(), 6u);
  for (const cfbt_Challenge& row : DataCfg::cfbt_Challenges) {
    EXPECT_GT(row.id, 0);
    const std::vector<int> ids = StringExtend::ToInt(row.lvIds, '|');
    EXPECT_EQ(static_cast<int>(ids.size()), row.lvNum) << "row " << row.id;
    for (int id : ids) EXPECT_TRUE(levelIds.count(id)) << "row " << row.id << " level " << id;
    // Any layout can meet any row, so every pair has to fit: a row of five levels needs six
    // positions.
    for (const cfbt_ChallengePos& layout : DataCfg::cfbt_ChallengePoss)
      EXPECT_EQ(static_cast<int>(StringExtend::ToVector2(layout.poses, '|').size()), row.lvNum + 1)
          << "layout " << layout.id << " for row " << row.id;
  }
}

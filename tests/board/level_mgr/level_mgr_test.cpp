/*
 * Takes a LevelMgr and a RecordLevelMgr through choosing, generating and resuming levels, and
 * through the difficulty changes that follow a result. The two find each other through the globals
 * and share the stored records: LoadStart decides whether a save can be resumed, and the level
 * data set up afterwards follows that decision. The fixture owns both managers and clears the
 * globals before they go.
 */
#include "board/level_mgr/level_mgr.h"

#include "board/levels/level_config.h"
#include "board/save/record_level_mgr.h"
#include "data/config/const_tables.h"
#include "data/config/data_cfg.h"
#include "data/profile_test.h"
#include "framework/global.h"
#include "framework/loading/storage_mgr.h"

namespace {

class Levels : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    LevelConfig::Load();
    cf_const::kindNum = 16;
    Global::pLevel = Global::pNorLevel = &levels;
    Global::pRecordMgr = &record;
  }
  void TearDown() override {
    Global::pLevel = Global::pNorLevel = nullptr;
    Global::pRecordMgr = nullptr;
    ProfileTest::TearDown();
  }

  // Chooses a level the way the tests need it. The order matters: LoadStart looks at nCurLv,
  // SetRootLevelData picks the root level, and InitLevelData derives the current layer from that
  // root.
  void Start(int level) {
    levels.nCurLv = level;
    record.LoadStart();
    levels.SetRootLevelData();
    levels.InitLevelData();
    record.LoadEnd();
  }

  LevelMgr levels;
  RecordLevelMgr record;
};

TEST_F(Levels, PlayTableRowsWithTheirLayersAndGenerateLevelsPastTheTable) {
  // nCurLv counts from 0, while the numbers in multilayer count from 1, so the further layer
  // checked below, row index 1, is listed as 2.
  Start(66);
  EXPECT_EQ(levels.pRootLv, &LevelConfig::ayLevels[66]);
  EXPECT_EQ(levels.nMaxLayer, 3);
  EXPECT_EQ(levels.pCurLv, &LevelConfig::ayLevels[66]) << "layer 0 is the row itself";
  ASSERT_TRUE(levels.pCurLv->atlas && levels.pCurLv->shape);
  levels.nCurLayer = 1;
  levels.InitLevelData();
  EXPECT_EQ(levels.pCurLv, &LevelConfig::ayLevels[1]);

  // The table ends at index 199, so this level is generated into the manager's own pRandLv, with
  // one point of score for each usable cell.
  Start(200);
  EXPECT_EQ(levels.pRootLv, &levels.pRandLv);
  EXPECT_EQ(levels.nMaxLayer, 0);
  EXPECT_EQ(levels.nCurLayer, -1);
  EXPECT_EQ(levels.pCurLv, &levels.pRandLv);
  EXPECT_GE(levels.pRandLv.shapeid, 10001);
  EXPECT_EQ(levels.pRandLv.score, levels.pRandLv.nUsableSlotCount);
  ASSERT_TRUE(levels.pRandLv.atlas);
}

TEST_F(Levels, GiveAPlayerWithoutAdvertsLessTime) {
  // The upper end is not drawn, so this range can only give 5.
  difficulty_const::freeAdOffsetTime = {5, 6};
  Start(20);
  EXPECT_EQ(levels.pRootLv->_timeOff, 0);
  DB::User->SetBExeAd(true);
  Start(21);
  EXPECT_EQ(levels.pRootLv->_timeOff, -5) << "a bought ad removal cuts the level's time";
}

TEST_F(Levels, ResumeOnlyTheSavedLevelAndOnlyWhenItsSaveFits) {
  Start(12);
  ASSERT_TRUE(StorageMgr::IsHave(RecordLevelMgr::KEY_LEVEL_DATA));
  const int cells = levels.pCurLv->shape->row * levels.pCurLv->shape->col;
  // Writes the board half of a save; the level half is already stored by Start(12). The slot count
  // and the layer are the two values that the cases below spoil one at a time.
  const auto save_board = [&](int slot_count, int layer) {
    RecordData data;
    data.nCurLayer = layer;
    data.nScore = 40;
    data.nRecoverRemove = 2;
    StorageMgr::SetObject(RecordLevelMgr::KEY_OTHER_DATA, data);
    StorageMgr::SetObject(RecordLevelMgr::KEY_SLOT_DATA,
                          RecordSlot{std::vector(slot_count, 0), {}});
  };

  save_board(cells, 0);
  // The steps of Start are written out here so that bLoad and the score can be checked before
  // LoadEnd.
  levels.nCurLv = 12;
  record.LoadStart();
  EXPECT_TRUE(record.bLoad);
  EXPECT_EQ(record.GetScore(), 40);
  levels.SetRootLevelData();
  levels.InitLevelData();
  EXPECT_NE(levels.pRootLv, &LevelConfig::ayLevels[12]) << "the saved copy of the root";
  EXPECT_EQ(levels.pRootLv->id, 12);
  EXPECT_EQ(levels.pCurLv->nRecoverRemove, 2);
  record.LoadEnd();

  levels.nCurLv = 13;
  record.LoadStart();
  EXPECT_FALSE(record.bLoad) << "another level's save";

  levels.nCurLv = 12;
  save_board(cells + 1, 0);
  record.LoadStart();
  EXPECT_FALSE(record.bLoad) << "cells that do not fit the outline";
  save_board(cells, 3);
  record.LoadStart();
  EXPECT_FALSE(record.bLoad) << "a layer the level does not have";

  save_board(cells, 0);
  Start(14);
  EXPECT_FALSE(StorageMgr::IsHave(RecordLevelMgr::KEY_OTHER_DATA))
      << "choosing a level drops the board of the last";
  EXPECT_FALSE(StorageMgr::IsHave(RecordLevelMgr::KEY_SLOT_DATA));
  levels.nCurLv = 12;
  record.LoadStart();
  EXPECT_FALSE(record.bLoad);
}

TEST_F(Levels, DifficultyMovesWithResultsOnTheNewestLevelOnly) {
  DataCfg::cfgDifficultyLevels = {{0, 3}, {1, 2.5}, {2, 2}, {3, 1.5}, {4, 1}};
  difficulty_const::activeLevel = 1;
  // Each pair is the least number of seconds left and the steps gained: 5 gives none, 10 gives 1,
  // 45 gives 2 and 90 gives 3.
  difficulty_const::victoryOffsetTime = {{10, 1}, {30, 2}, {60, 3}};
  difficulty_const::failureOffsetTime = 2;
  levels.nCurLv = 5;
  DB::User->SetMaxlv(5);
  DB::Difficulty->SetFailurelv(-1);
  struct Case {
    int seconds;
    int level;
  };
  // The level builds up over the cases: 0, 1, 1 + 2 = 3, then 3 + 3 stops at 4, the last row of
  // the table.
  for (const Case& c : {Case{5, 0}, Case{10, 1}, Case{45, 3}, Case{90, 4}, Case{90, 4}}) {
    levels.DifficultyLevelUp(c.seconds);
    EXPECT_EQ(DB::Difficulty->Level(), c.level) << c.seconds << " s left";
  }
  // A failure takes 2 steps off, 4 to 2, and records level 5 as failed, which blocks the gain
  // tried next.
  levels.DifficultyLevelDown();
  EXPECT_EQ(DB::Difficulty->Level(), 2);
  EXPECT_EQ(DB::Difficulty->Failurelv(), 5);
  levels.DifficultyLevelUp(90);
  EXPECT_EQ(DB::Difficulty->Level(), 2) << "the failed level keeps its difficulty";

  DB::Difficulty->SetLevel(99);
  // Clears the failure recorded above.
  DB::Difficulty->SetFailurelv(-1);
  Start(5);
  EXPECT_FLOAT_EQ(DB::Difficulty->Factor(), 1) << "a stored level past the table is clamped";
}

}  // namespace

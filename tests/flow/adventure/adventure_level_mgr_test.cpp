/*
 * Takes an adventure layout through LoadData, SetRootLevelData and InitLevelData, in that order:
 * the loaded data becomes the root level, and the root level the current one. A layout that cannot
 * be loaded leaves the root null.
 */
#include "flow/adventure/adventure_level_mgr.h"

#include <map>

#include "data/config/const_tables.h"
#include "support/game_test.h"

using Adventure::AdventureLevelMgr;

using AdventureLevel = GameTest;

TEST_F(AdventureLevel, TheLayoutBuildsTheLevelAndAShortRefillRuleMeansNone) {
  cf_const::kindNum = 16;
  AdventureLevelMgr mgr;
  ASSERT_TRUE(mgr.LoadData(0));
  const Adventure::AdventureData& data = *mgr.pData;
  const int cells = data.shape.row * data.shape.col;
  EXPECT_EQ(static_cast<int>(data.kinds.size()), cells);
  EXPECT_EQ(static_cast<int>(data.bottoms.size()), cells);
  EXPECT_EQ(static_cast<int>(data.blindfolds.size()), cells);
  std::map<int, int> pictures;
  // Kinds of 0 or less are no picture and are not counted. Tiles leave in twos, so an odd count
  // would strand one for good.
  for (int kind : data.kinds)
    if (kind > 0) ++pictures[kind];
  for (const auto& [kind, count] : pictures) EXPECT_EQ(count % 2, 0) << "picture " << kind;

  mgr.SetRootLevelData();
  ASSERT_EQ(mgr.pRootLv, &mgr.pRandLv);
  EXPECT_TRUE(mgr.pRootLv->recover.empty()) << "two entries are no refill rule";
  EXPECT_EQ(mgr.pRootLv->time, data.time);
  EXPECT_GT(mgr.pRootLv->nUsableSlotCount, 0);
  mgr.InitLevelData();
  EXPECT_EQ(mgr.pCurLv, mgr.pRootLv);
  ASSERT_TRUE(mgr.pCurLv->atlas);
  EXPECT_EQ(mgr.pCurLv->atlas->packid, std::vector<int>{data.atlasid});
}

TEST_F(AdventureLevel, AMissingLayoutIsReportedAndLeavesNoLevel) {
  AdventureLevelMgr mgr;
  EXPECT_FALSE(mgr.LoadData(98));
  EXPECT_EQ(TakeErrors().size(), 1u);
  // The later steps run in spite of the failed load, since they must cope with having no data.
  mgr.SetRootLevelData();
  mgr.InitLevelData();
  EXPECT_EQ(mgr.pRootLv, nullptr);
}

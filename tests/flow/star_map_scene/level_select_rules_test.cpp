/*
 * Checks the arithmetic that finds the newest chapter, lays a chapter's levels out in rows of
 * cells and tells open levels from locked ones. The functions get plain values, so no game has to
 * be started. Chapter tables count levels from 1, while cells and the open check use indices from
 * 0.
 */
#include "flow/star_map_scene/level_select_rules.h"

#include <gtest/gtest.h>

namespace {

const std::vector<StarMapCfg> kChapters{{1, 1, 20, "A"}, {2, 21, 40, "B"}, {3, 41, 62, "C"}};

TEST(LevelSelect, TheNewestChapterIsTheLastOneWhoseFirstLevelIsReached) {
  struct Case {
    int newest_level;
    int chapter;
  };
  for (const Case c :
       {Case{1, 0}, Case{20, 0}, Case{21, 1}, Case{40, 1}, Case{41, 2}, Case{99, 2}, Case{0, 0}})
    EXPECT_EQ(StarMap::NewestChapter(kChapters, c.newest_level), c.chapter) << c.newest_level;
  // An empty list gives 0 as well, so the result alone does not prove that a chapter exists.
  EXPECT_EQ(StarMap::NewestChapter({}, 5), 0);
}

TEST(LevelSelect, RowsHoldTheChapterAndOneMore) {
  // A chapter that fills its rows ends with an empty one.
  EXPECT_EQ(StarMap::RowCount(kChapters[0], 5), 5);
  // 22 / 5 + 1 is 5, the same as 20 / 5 + 1.
  EXPECT_EQ(StarMap::RowCount(kChapters[2], 5), 5);
  for (int cell = 0; cell < 5; ++cell) EXPECT_FALSE(StarMap::CellLevel(kChapters[0], 5, 4, cell));
  EXPECT_EQ(StarMap::CellLevel(kChapters[2], 5, 4, 0), 60);
  EXPECT_EQ(StarMap::CellLevel(kChapters[2], 5, 4, 1), 61);
  EXPECT_FALSE(StarMap::CellLevel(kChapters[2], 5, 4, 2)) << "past the chapter's 22 levels";
  EXPECT_EQ(StarMap::RowCount(kChapters[0], 0), 0);
}

TEST(LevelSelect, CellsCountFromTheChaptersFirstLevel) {
  EXPECT_EQ(StarMap::CellLevel(kChapters[1], 5, 0, 0), 20);
  // Level 21 has index 20, and row 2, cell 3 adds 2 * 5 + 3 = 13.
  EXPECT_EQ(StarMap::CellLevel(kChapters[1], 5, 2, 3), 33);
  EXPECT_FALSE(StarMap::CellLevel(kChapters[1], 5, 0, 5)) << "a row has only its own cells";
}

TEST(LevelSelect, TheNewestLevelIsOpenAndTheOneAfterItLocked) {
  // Twenty levels passed: index 20, level 21, is the newest.
  EXPECT_TRUE(StarMap::IsLevelOpen(19, 20));
  EXPECT_TRUE(StarMap::IsLevelOpen(20, 20));
  EXPECT_FALSE(StarMap::IsLevelOpen(21, 20));
}

}  // namespace

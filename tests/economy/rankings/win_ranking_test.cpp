/*
 * Checks the rival scores made up for a level's win screen, first as plain rules and then through
 * the strip that shows and stores them. RivalScores takes two generators: one seeded from level
 * and best score, which keeps part of the list stable, and a free one for the rest. The strip
 * stores the best score and its place per level.
 */
#include "economy/rankings/init_win_ranking_set.h"
#include "economy/rankings/win_ranking_rules.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "flow/road_test.h"

using WinRanking = RoadTest;

TEST(WinRankingRules, SpreadRivalsAroundTheBestButNeverOnIt) {
  for (int seed = 0; seed < 50; ++seed) {
    // The seeded generator is rebuilt alike on each pass, so only the free one varies over the
    // fifty runs.
    platform::Random seeded = WinRankingRules::Seeded(4, 300), free(seed);
    const std::vector<int> scores = WinRankingRules::RivalScores(4, 300, 40, seeded, free);
    ASSERT_EQ(scores.size(), 24u);
    int above = 0;
    for (int score : scores) {
      EXPECT_NE(score, 300);
      EXPECT_GE(score, 150);
      EXPECT_LT(score, 450);
      above += score > 300;
    }
    EXPECT_LE(above, 6);
  }
}

TEST(WinRankingRules, KeepTheFirstTwelveWhileTheBestStays) {
  platform::Random a = WinRankingRules::Seeded(4, 300), b = WinRankingRules::Seeded(4, 300);
  platform::Random freeA(1), freeB(2);
  const auto first = WinRankingRules::RivalScores(4, 300, 40, a, freeA);
  const auto second = WinRankingRules::RivalScores(4, 300, 40, b, freeB);
  EXPECT_EQ(std::vector(first.begin(), first.begin() + 12),
            std::vector(second.begin(), second.begin() + 12));
  // The later level uses a different range around the same best of 300: from 240 up to but not
  // including 600.
  platform::Random late = WinRankingRules::Seeded(30, 300), free(3);
  for (int score : WinRankingRules::RivalScores(30, 300, 40, late, free)) {
    EXPECT_GE(score, 240);
    EXPECT_LT(score, 600);
  }
  EXPECT_EQ(WinRankingRules::Rank(300, {300, 301, 10}), 2) << "an equal rival ranks after";
}

TEST_F(WinRanking, StoresTheBestScoreAndPlaceOfTheLevel) {
  Node& strip = Instantiate("Prefab/WinRanking", Stage::Get().root());
  auto& ranking = strip.Require<InitWinRankingSet>();
  Wait(0.1);
  ranking.Init(4, 300, 40);
  // The key counts levels from one, so level index 4 is stored under 5.
  const auto stored = StorageMgr::GetObject<StructWinRank>("users.WinRank.5", "{}");
  EXPECT_EQ(stored.score, 300);
  EXPECT_GE(stored.rank, 1);
  // At most six rivals score above the best, so the place cannot be worse than 7.
  EXPECT_LE(stored.rank, 7);
  ranking.Init(4, 250, 40);
  EXPECT_EQ(StorageMgr::GetObject<StructWinRank>("users.WinRank.5", "{}").score, 300);
  EXPECT_EQ(StorageMgr::GetObject<StructWinRank>("users.WinRank.5", "{}").rank, stored.rank);
  bool done = false;
  ranking.PlayAni([&] { done = true; });
  EXPECT_TRUE(done);
  Wait(0.1);
  EXPECT_EQ(TextAt("Best"), "Your best here: 300");
}

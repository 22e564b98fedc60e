/*
 * Covers the plain data behind a level: LevelData read from JSON, saved, timed and refilled, the
 * images an AtlasData deals, the cell positions of a ShapeData and the layer lists that
 * LevelConfig completes. SetDataOnce fixes what holds for a whole chosen level, while InitData
 * resets the counters of a layer. No game is booted; rows come from JSON text or from small
 * outlines built here.
 */
#include "board/levels/level_data.h"

#include <gtest/gtest.h>

#include <set>

#include "board/levels/level_config.h"
#include "platform/json_record.h"

using namespace platform;

namespace {

LevelData Row(const char* json) { return FromJson<LevelData>(Json::Parse(json)); }

// Lays the codes out in a single line and counts the usable cells at once, since bHaveBlock and a
// time computed from the difficulty depend on that count having run.
LevelData WithOutline(std::vector<int> datas) {
  LevelData level;
  level.shape = ShapeData{.row = static_cast<int>(datas.size()), .col = 1, .datas = datas};
  level.InitUsableSlotCount();
  return level;
}

}  // namespace

TEST(LevelData, ReadsTableRowsWithTheirDefaults) {
  const LevelData row = Row(R"({"time": 25, "score": 40, "atlasid": 3, "shapeid": 7})");
  EXPECT_EQ(row.repeat, 1);
  // While _atlastid is -1, AtlasId falls back to the table's atlasid; SetAtlasId overrides it
  // without needing a new row.
  EXPECT_EQ(row._atlastid, -1);
  EXPECT_EQ(row.AtlasId(), 3);
  EXPECT_TRUE(row.multilayer.empty());
  EXPECT_FALSE(row.IsRecoverLv());
  EXPECT_FALSE(row.IsHaveGameProp());
  EXPECT_FALSE(row.shape.has_value());

  LevelData swapped = row;
  swapped.SetAtlasId(9);
  EXPECT_EQ(swapped.AtlasId(), 9);
}

TEST(LevelData, SurvivesTheSavedLevelsRoundTrip) {
  LevelData level = Row(R"({"time": 60, "score": 30, "atlasid": 2, "shapeid": 4, "up": true,
                            "boom": 2, "multilayer": [1, 5], "recover": [3, 2, 1]})");
  level.shape = ShapeData{.row = 2, .col = 1, .width = 80, .height = 80, .datas = {0, 2}};
  level.atlas = AtlasData{.packid = {4}, .count = {12}};
  level.nRecoverRemove = 2;
  level._timeOff = -5;

  const LevelData back = FromJson<LevelData>(Json::Parse(ToJson(level).Dump()));
  // Comparing the two JSON forms cannot reveal a field that ToJson leaves out, so the nested shape
  // and atlas are also checked directly.
  EXPECT_EQ(ToJson(back), ToJson(level));
  EXPECT_EQ(back.shape->datas, (std::vector<int>{0, 2}));
  EXPECT_EQ(back.atlas->count, (std::vector<int>{12}));
}

TEST(LevelData, CountsTheCellsThatTakeATile) {
  const LevelData off = WithOutline({1, 1, 1});
  EXPECT_EQ(off.nUsableSlotCount, 0);
  EXPECT_FALSE(off.bHaveBlock);

  const LevelData mixed = WithOutline({0, 1, 2, 3, 4, 5});
  // Code 0 takes a tile and 1 does not; three of these six codes do in all.
  EXPECT_EQ(mixed.nUsableSlotCount, 3);
  EXPECT_TRUE(mixed.bHaveBlock);
  EXPECT_TRUE(WithOutline({0, 3}).bHaveBlock);
}

TEST(LevelData, TimeComesFromTheTableOrTheDifficulty) {
  LevelData level = WithOutline(std::vector<int>(30, 0));
  level.time = 25;
  level._timeOff = -3;
  EXPECT_EQ(level.GetLevelTime(1.5f), 25);
  EXPECT_EQ(level.Time(1.5f), 22);

  // A time of -1 means usable cells times the factor, rounded up: 30 * 1.55 = 46.5 gives 47.
  level.time = -1;
  EXPECT_EQ(level.GetLevelTime(1.55f), 47);  // ceiling of 46.5
  EXPECT_EQ(level.GetLevelTime(0), 0);
  // A factor of 0 leaves only the extras: up and right together add 10 seconds, and 1, 2 or 3
  // bombs add 10, 30 or 50 more. Four bombs add nothing.
  level.up = level.right = true;
  struct Case {
    int boom;
    int seconds;
  };
  for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 40}, Case{3, 60}, Case{4, 10}}) {
    level.boom = c.boom;
    EXPECT_EQ(level.GetLevelTime(0), c.seconds) << c.boom << " bombs";
  }
}

TEST(LevelData, ChoosingALevelFixesItsTimeAndItsCuts) {
  // Levels count from 0 here, so index 30 is the 31st level and the first whose table time is
  // replaced by -1; index 29 keeps its 25 seconds.
  LevelChoice choice{.sVersion = "1.0.0", .nOpenLevel = 31};
  LevelData early = Row(R"({"time": 25, "_atlastid": 4})");
  early.SetDataOnce(29, choice);
  EXPECT_EQ(early.time, 25);
  EXPECT_EQ(early.id, 29);
  EXPECT_EQ(early.version, "1.0.0");
  EXPECT_EQ(early._atlastid, -1);
  EXPECT_EQ(early._timeOff, 0);

  LevelData late = Row(R"({"time": 25})");
  late.SetDataOnce(30, choice);
  EXPECT_EQ(late.time, -1);

  // The cuts are drawn from a source seeded with the level, so a level always loses the same.
  choice.bExeAd = choice.bPaid = true;
  choice.freeAdOffsetTime = {5, 10};
  choice.payUserOffsetTime = {1, 3};
  LevelData first, again;
  first.SetDataOnce(40, choice);
  again.SetDataOnce(40, choice);
  EXPECT_EQ(first._timeOff, again._timeOff);
  // Both cuts apply and upper ends are not drawn: at least 5 + 1 = 6 seconds go, at most 9 + 2 =
  // 11.
  EXPECT_LE(first._timeOff, -6);
  EXPECT_GE(first._timeOff, -11);

  // The shipped ranges are [0, 0], and a range cut short by a bad download cuts nothing.
  for (const std::vector<int>& range : {std::vector<int>{0, 0}, std::vector<int>{5}}) {
    choice.freeAdOffsetTime = choice.payUserOffsetTime = range;
    first.SetDataOnce(40, choice);
    EXPECT_EQ(first._timeOff, 0);
  }
}

TEST(LevelData, RefillsComeOnEveryNthLinkWhileAnyAreLeft) {
  // Every third link brings a refill, of up to 2 kinds, and there is 1 refill to give.
  LevelData level = Row(R"({"recover": [3, 2, 1]})");
  level.InitData();
  EXPECT_EQ(level.RecoverKindMax(), 2);
  EXPECT_FALSE(level.ModifyRecover());
  EXPECT_FALSE(level.ModifyRecover());
  EXPECT_TRUE(level.ModifyRecover());
  EXPECT_EQ(level.nRecoverCount, 0);
  EXPECT_FALSE(level.ModifyRecover());

  // Restores saved counters instead of the rule's own: with one link to go and one refill left,
  // the next link refills.
  level.InitData(std::array<int, 2>{1, 1});
  EXPECT_TRUE(level.ModifyRecover());

  // A short list is no refill rule, and reading it must not run past its end.
  LevelData shortRule = Row(R"({"recover": [3], "props": [0, 1]})");
  shortRule.InitData();
  EXPECT_FALSE(shortRule.IsRecoverLv());
  EXPECT_FALSE(shortRule.IsHaveGameProp());
  EXPECT_FALSE(shortRule.ModifyRecover());
  EXPECT_EQ(shortRule.RecoverKindMax(), 0);
}

TEST(LevelData, CoversCountPerLayer) {
  LevelData level = Row(R"({"blindfold": 2})");
  // Both covers allowed by the row are used up, until InitData starts the count again for the next
  // layer.
  level.nBlindfoldCount = 2;
  EXPECT_FALSE(level.IsCanBlindfold());
  level.InitData();
  EXPECT_TRUE(level.IsCanBlindfold());
}

TEST(AtlasData, DealsAWindowOfConsecutiveImagesThatWraps) {
  const AtlasData atlas{.packid = {3, 7}, .count = {4, 10}};
  for (uint64_t seed = 0; seed < 20; ++seed) {
    platform::Random source(seed);
    // A kind is the pack number times 100 plus an image number from 1. With 10 images a window may
    // run 309, 310, 301, 302; the many seeds make such wraps likely to occur.
    const std::vector<int> kinds = atlas.GetIndexs(source, 10);
    ASSERT_EQ(kinds.size(), 14u);
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(kinds[i] / 100, i < 4 ? 3 : 7);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(kinds[i] % 100, kinds[i - 1] % 100 % 10 + 1);
    // A count of every image gives each exactly once.
    EXPECT_EQ(std::set<int>(kinds.begin() + 4, kinds.end()).size(), 10u);
  }
}

TEST(AtlasData, ListsEveryImageOfEveryPackForTheThemeSwap) {
  const AtlasData atlas{.packid = {2, 5}, .count = {1, 1}};
  // The counts of 1 are ignored here: all 3 images of both packs are listed.
  EXPECT_EQ(atlas.GetFixedIndexs(3), (std::vector<int>{201, 202, 203, 501, 502, 503}));
}

TEST(ShapeData, CentresTheGridOnTheOrigin) {
  const ShapeData shape{.row = 3, .col = 2, .width = 72, .height = 72};
  // The row index runs along x and the column index down y: (0 - 1) * 72 = -72 and (0.5 - 0) * 72
  // = 36. An even number of cells puts the origin between two of them, as in -1.5 * 25 = -37.5.
  EXPECT_EQ(shape.GetSlotPos(0, 0), engine::Vec2(-72, 36));
  EXPECT_EQ(shape.GetSlotPos(2, 1), engine::Vec2(72, -36));
  const ShapeData even{.row = 4, .col = 1, .width = 25, .height = 25};
  EXPECT_EQ(even.GetSlotPos(0, 0), engine::Vec2(-37.5f, 0));
}

TEST(LevelConfig, PutsEachRowFirstInItsOwnLayers) {
  std::vector<LevelData> rows = {Row("{}"), Row(R"({"multilayer": [1, 3]})")};
  // Layer numbers count from 1, so index 1 becomes 2 at the front of its list; an empty list
  // becomes the row alone.
  LevelConfig::NumberLayers(rows);
  EXPECT_EQ(rows[0].multilayer, (std::vector<int>{1}));
  EXPECT_EQ(rows[1].multilayer, (std::vector<int>{2, 1, 3}));
}

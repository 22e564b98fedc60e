// What the board needs of the level data that ships with the game.

#include <fmt/core.h>

#include <set>

#include "board/levels/level_config.h"
#include "board/rules/deal.h"
#include "board/rules/link_rule.h"
#include "engine/draw/sprite.h"
#include "framework/loading/load_mgr.h"
#include "support/game_test.h"

namespace {

constexpr int kKindNum = 16;
constexpr int kRoadLength = 200;
constexpr int kFirstGenerated = 10001;
constexpr int kLastGenerated = 10367;
// The board's room at the reference size, between the top bars and the prop bar.
constexpr int kBoardWidth = 720;
constexpr int kBoardHeight = 840;
constexpr int kSmallestCell = 60;

class ShippedLevels : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LevelConfig::Load();
  }
};

/// The cells that take a tile but that no link path can ever reach: only blocks wall a cell in,
/// and the ring just outside the board is always free.
std::vector<int> WalledIn(const ShapeData& shape) {
  const int width = shape.row + 2;
  const int height = shape.col + 2;
  auto passable = [&](int x, int y) {
    const bool inside = x >= 1 && x <= shape.row && y >= 1 && y <= shape.col;
    return !inside || shape.datas[(x - 1) + (y - 1) * shape.row] != 2;
  };
  std::vector<bool> seen(width * height, false);
  std::vector<std::pair<int, int>> todo = {{0, 0}};
  seen[0] = true;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= width || ny >= height || seen[nx + ny * width]) continue;
      if (!passable(nx, ny)) continue;
      seen[nx + ny * width] = true;
      todo.emplace_back(nx, ny);
    }
  }
  std::vector<int> walled;
  for (int i = 0; i < static_cast<int>(shape.datas.size()); ++i) {
    const int x = i % shape.row + 1, y = i / shape.row + 1;
    if (!IsUnusableCode(shape.datas[i]) && !seen[x + y * width]) walled.push_back(i);
  }
  return walled;
}

/// Every fault the board cannot live with, or empty.
std::string OutlineFaults(int shapeid) {
  const std::optional<ShapeData> shape = LoadMgr::LoadJson<ShapeData>(ShapePath(shapeid));
  if (!shape) return "missing";
  if (shape->row < 1 || shape->col < 1 ||
      static_cast<int>(shape->datas.size()) != shape->row * shape->col)
    return "its size does not match its cells";
  std::string faults;
  int usable = 0;
  for (const int code : shape->datas) {
    if (code < 0 || code > 4) faults += fmt::format(" holds the code {};", code);
    if (!IsUnusableCode(code)) ++usable;
  }
  if (usable == 0 || usable % 2) faults += fmt::format(" has {} cells for tiles;", usable);
  const int cell = std::min(kBoardWidth / shape->row, kBoardHeight / shape->col);
  if (cell < kSmallestCell) faults += fmt::format(" has cells of {} units;", cell);
  if (const std::vector<int> walled = WalledIn(*shape); !walled.empty())
    faults += fmt::format(" walls cell {} in;", walled.front());
  return faults;
}

Json Packaged(const std::string& path) { return LoadMgr::LoadJson<Json>(path).value_or(Json()); }

std::vector<std::string> TutorialKeys() {
  std::vector<std::string> keys = {"level1", "HiddenTeacher"};
  for (int level = 2; level <= kRoadLength; ++level) {
    const std::string key = fmt::format("level{}", level);
    if (!Packaged("Json/Tutorials/" + key).IsNull()) keys.push_back(key);
  }
  return keys;
}

}  // namespace

TEST_F(ShippedLevels, EveryOutlineInUseFitsTheBoard) {
  std::set<int> shapes;
  for (const LevelData& row : LevelConfig::ayLevels) shapes.insert(row.shapeid);
  for (const LevelData& row : LevelConfig::ayChallengeLevels) shapes.insert(row.shapeid);
  for (int shapeid = kFirstGenerated; shapeid <= kLastGenerated; ++shapeid) shapes.insert(shapeid);
  for (const int shapeid : shapes) EXPECT_EQ(OutlineFaults(shapeid), "") << "outline " << shapeid;
}

TEST_F(ShippedLevels, TheRoadIsLongAndEveryRowIsPlayable) {
  const std::vector<LevelData>& levels = LevelConfig::ayLevels;
  ASSERT_EQ(levels.size(), static_cast<size_t>(kRoadLength));
  const int atlases = static_cast<int>(LevelConfig::ayAtlas.size());
  for (int i = 0; i < kRoadLength; ++i) {
    const LevelData& row = levels[i];
    SCOPED_TRACE(fmt::format("level index {}", i));
    EXPECT_GT(row.score, 0);
    EXPECT_GT(row.time, 0);
    EXPECT_GE(row.atlasid, 1);
    EXPECT_LE(row.atlasid, atlases);
    ASSERT_FALSE(row.multilayer.empty());
    EXPECT_EQ(row.multilayer.front(), i + 1);
    // The file lists only the further layers; the loader puts the row itself first.
    for (size_t layer = 1; layer < row.multilayer.size(); ++layer) {
      EXPECT_NE(row.multilayer[layer], i + 1);
      EXPECT_GE(row.multilayer[layer], 1);
      EXPECT_LE(row.multilayer[layer], kRoadLength);
    }
    if (!row.recover.empty()) {
      EXPECT_EQ(row.recover.size(), 3u);
      EXPECT_GT(row.recover[0], 0);
    }
    if (!row.props.empty()) {
      EXPECT_EQ(row.props.size(), 3u);
    }
    EXPECT_GE(row.blindfold, 0);
    EXPECT_LE(row.boom, 3);
  }
}

// Every layer of every level deals onto its outline with a pair to link, on any seed; so do the
// outlines of the generated levels with the atlases they draw from.
TEST_F(ShippedLevels, EveryLevelDealsWithAPairToLink) {
  std::vector<LevelData> rows = LevelConfig::ayLevels;
  rows.insert(rows.end(), LevelConfig::ayChallengeLevels.begin(),
              LevelConfig::ayChallengeLevels.end());
  for (int shapeid = kFirstGenerated; shapeid <= kLastGenerated; ++shapeid)
    rows.push_back(LevelData{.atlasid = 112 + shapeid % 30, .shapeid = shapeid});
  for (LevelData& row : rows) {
    row.LoadShape(true);
    const AtlasData& atlas = LevelConfig::ayAtlas.at(row.atlasid - 1);
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      Random source(seed);
      linkboard::Board board(row.shape->row, row.shape->col, row.shape->datas);
      const std::vector<int> kinds = linkboard::DealKinds(
          atlas.GetIndexs(source, kKindNum), row.repeat, row.nUsableSlotCount / 2, 2, source);
      EXPECT_TRUE(linkboard::DealRandom(board, kinds, source)) << "outline " << row.shapeid;
      EXPECT_EQ(static_cast<int>(board.TileIndexes().size()), row.nUsableSlotCount);
    }
  }
}

// A challenge map names its levels by id; each id must find exactly one row.
TEST_F(ShippedLevels, ChallengeLevelsAreFoundByTheirIds) {
  const std::vector<LevelData>& levels = LevelConfig::ayChallengeLevels;
  ASSERT_FALSE(levels.empty());
  std::set<int> ids;
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelData& row = levels[i];
    SCOPED_TRACE(fmt::format("challenge row {}", i + 1));
    EXPECT_GT(row.id, 0);
    EXPECT_TRUE(ids.insert(row.id).second);
    EXPECT_GT(row.score, 0);
    EXPECT_GE(row.atlasid, 1);
    EXPECT_LE(row.atlasid, static_cast<int>(LevelConfig::ayAtlas.size()));
    for (size_t layer = 1; layer < row.multilayer.size(); ++layer) {
      EXPECT_NE(row.multilayer[layer], static_cast<int>(i) + 1);
      EXPECT_LE(row.multilayer[layer], static_cast<int>(levels.size()));
    }
  }
}

TEST_F(ShippedLevels, TheFirstTwoLevelsTeachOnlyTheLink) {
  for (const int index : {0, 1}) {
    const LevelData& row = LevelConfig::ayLevels.at(index);
    EXPECT_EQ(row.blindfold, 0) << index;
    EXPECT_EQ(row.boom, 0) << index;
    EXPECT_EQ(row.multilayer.size(), 1u) << index;
    EXPECT_FALSE(row.IsRecoverLv()) << index;
  }
}

TEST_F(ShippedLevels, TheTutorialLevelHasItsLayoutAndItsScript) {
  LevelData& first = LevelConfig::ayLevels.at(0);
  first.LoadShape(true);
  const std::optional<std::vector<int>> layout =
      LoadMgr::LoadJson<std::vector<int>>("Json/CustomLevel1");
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->size(), first.shape->datas.size());
  const AtlasData& atlas = LevelConfig::ayAtlas.at(first.atlasid - 1);

  const Json script = Packaged("Json/Tutorials/level1");
  ASSERT_TRUE(script.IsArray());
  // Each touch step lifts a pair of equal tiles that can be linked once the pairs before it have
  // gone, and together they clear the board, because the tutorial level ends only when its
  // script does.
  linkboard::Board board(first.shape->row, first.shape->col, first.shape->datas);
  linkboard::DealFixed(board, atlas.packid.front(), *layout);
  std::multiset<int> touched;
  std::vector<int> turns;
  for (const Json& step : script.AsArray()) {
    if (step["type"].AsString() != "TouchSlot") continue;
    const std::vector<int> slots = FromJson<std::vector<int>>(step["slots"]);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(layout->at(slots[0]), layout->at(slots[1]));
    EXPECT_GT(layout->at(slots[0]), 0);
    const std::optional<linkboard::Corners> corners =
        linkboard::LinkGrid(board).Link(board.LocOf(slots[0]), board.LocOf(slots[1]));
    turns.push_back(corners ? corners->count : -1);
    board.RemoveTile(slots[0]);
    board.RemoveTile(slots[1]);
    touched.insert(slots.begin(), slots.end());
  }
  int tiles = 0;
  for (const int code : *layout) {
    EXPECT_GE(code, 0);
    EXPECT_LE(code, kKindNum);
    if (code == 0) continue;
    ++tiles;
    EXPECT_TRUE(Sprite::Find(ImgPackAtlasPath(atlas.packid.front()) + "/" + std::to_string(code)));
  }
  EXPECT_EQ(static_cast<int>(touched.size()), tiles);
  // The hints teach a straight link, then two turns, then one.
  EXPECT_EQ(turns, (std::vector<int>{0, 2, 1}));
}

TEST_F(ShippedLevels, TutorialScriptsUseStepsThatWorkWhereTheyPlay) {
  const Json english = Packaged("Language/Jsons/English");
  for (const std::string& key : TutorialKeys()) {
    const Json script = Packaged("Json/Tutorials/" + key);
    ASSERT_TRUE(script.IsArray()) << key;
    for (const Json& step : script.AsArray()) {
      const std::string type = step["type"].AsString();
      // Only the tutorial level lifts board cells: its layout is fixed, every other is dealt.
      if (key != "level1") {
        EXPECT_NE(type, "TouchSlot") << key;
      }
      if (step.Has("hint")) {
        EXPECT_TRUE(english.Has(step["hint"]["text"].AsString())) << key;
      }
    }
  }
}

TEST_F(ShippedLevels, AtlasesCoverTheGeneratedLevelsAndEveryPackIsComplete) {
  const std::vector<AtlasData>& atlases = LevelConfig::ayAtlas;
  ASSERT_GE(atlases.size(), 142u);
  std::set<int> firstPacks;
  for (size_t i = 0; i < atlases.size(); ++i) {
    const AtlasData& atlas = atlases[i];
    SCOPED_TRACE(fmt::format("atlas {}", i + 1));
    ASSERT_FALSE(atlas.packid.empty());
    ASSERT_EQ(atlas.packid.size(), atlas.count.size());
    for (size_t pack = 0; pack < atlas.packid.size(); ++pack) {
      EXPECT_TRUE(LevelConfig::dicImgPack.contains(std::to_string(atlas.packid[pack])));
      EXPECT_GE(atlas.count[pack], 1);
      EXPECT_LE(atlas.count[pack], kKindNum);
    }
    if (i + 1 < atlases.size()) firstPacks.insert(atlas.packid.front());
  }
  // The theme swap draws among all rows but the last, for one whose first pack differs.
  EXPECT_GE(firstPacks.size(), 2u);

  std::vector<int> packs;
  for (int pack = 1; pack <= 26; ++pack) packs.push_back(pack);
  packs.insert(packs.end(), {1000, 1001});
  for (const int pack : packs) {
    EXPECT_TRUE(LevelConfig::dicImgPack.contains(std::to_string(pack))) << pack;
    for (int image = 1; image <= kKindNum; ++image)
      EXPECT_TRUE(Sprite::Find(fmt::format("{}/{}", ImgPackAtlasPath(pack), image)))
          << "pack " << pack << " image " << image;
  }
}

// The constant tables are kept with the rest of the configuration; each is checked once it ships.
TEST_F(ShippedLevels, TheConstantsAgreeWithThePacksAndTheRoad) {
  const Json constants = Packaged("Json/cf_const");
  const Json difficulty = Packaged("Json/difficulty_const");
  const Json factors = Packaged("Json/cfgDifficultyLevel");
  if (constants.IsNull() && difficulty.IsNull() && factors.IsNull())
    GTEST_SKIP() << "the constant tables are not packaged yet";
  if (!constants.IsNull()) {
    EXPECT_EQ(constants["linkNum"].AsInt(), 2);
    EXPECT_EQ(constants["kindNum"].AsInt(), kKindNum);
  }
  if (!difficulty.IsNull()) {
    for (const char* range : {"freeAdOffsetTime", "payUserOffsetTime"})
      EXPECT_EQ(FromJson<std::vector<int>>(difficulty[range]), (std::vector<int>{0, 0})) << range;
  }
  double last = std::numeric_limits<double>::infinity();
  for (const Json& row : factors.IsNull() ? Json::Array() : factors.AsArray()) {
    EXPECT_LT(row["factor"].AsDouble(), last);
    EXPECT_GT(row["factor"].AsDouble(), 0);
    last = row["factor"].AsDouble();
  }
}

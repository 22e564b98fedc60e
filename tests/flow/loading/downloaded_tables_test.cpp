#include "board/levels/level_config.h"
#include "data/config/data_cfg.h"
#include "framework/loading/util_file.h"
#include "support/game_test.h"

using DownloadedTables = GameTest;

// Downloaded copies that read, but name props, task kinds, outlines or atlases the game lacks, or
// an outline whose cells do not fill it: each gives way to its packaged table, and nothing is
// recorded as a fault of the game.
TEST_F(DownloadedTables, ThatNameWhatTheGameLacksGiveWayToThePackagedOnes) {
  const std::pair<const char*, const char*> downloads[] = {
      {"Json/cfbt_SignIn.json", R"([{"id":1,"name":"SignInDay","rew":"99999|1"}])"},
      {"Json/cfbt_Turntable.json", R"([{"id":1,"rew":"0|100,x","weight":1}])"},
      {"Json/cfbt_Stores.json", R"([{"index":1,"id":"a","item":"42|1"}])"},
      {"Json/cfbt_Task.json", R"([{"id":1,"type":1,"condition":1,"rew":"0|1"}])"},
      {"Json/cfgLevels.json", R"([{"time":60,"score":10,"atlasid":1,"shapeid":99999}])"},
      {"Json/cfgChallengeLevels.json", R"([{"time":60,"score":10,"atlasid":99999,"shapeid":1}])"},
      {"Json/Shapes/Shape1.json", R"({"row":99999,"col":99999,"datas":[0,0]})"},
  };
  for (const auto& [file, body] : downloads) Util::File::WriteFile(file, body);
  LaunchToMenu();
  ASSERT_GT(DataCfg::cfbt_SignIns.size(), 1u);
  EXPECT_EQ(DataCfg::cfbt_SignIns[0].rew, "0|100");
  EXPECT_GT(DataCfg::cfbt_Turntables.size(), 1u);
  EXPECT_GT(DataCfg::cfbt_Storess.size(), 1u);
  EXPECT_GT(DataCfg::cfbt_Tasks.size(), 1u);
  EXPECT_GT(LevelConfig::ayLevels.size(), 1u);
  EXPECT_GT(LevelConfig::ayChallengeLevels.size(), 1u);
  LevelData level;
  level.shapeid = 1;
  level.LoadShape(true);
  ASSERT_TRUE(level.shape);
  EXPECT_EQ(level.shape->datas.size(), static_cast<size_t>(level.shape->row * level.shape->col));
  EXPECT_LT(level.shape->row, 99999);
}

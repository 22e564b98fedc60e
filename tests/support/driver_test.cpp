/*
 * Sends text commands to the driver and checks its JSON answers: the ok flag, the value or reason,
 * and the errors recorded since the previous answer. It also checks that a board report lasts only
 * as long as the node it was registered with.
 */
#include "engine/core/reports.h"
#include "support/game_test.h"

using testing::HasSubstr;

using DriverProtocol = GameTest;

TEST_F(DriverProtocol, AnswersEveryLineWithOkAndTheErrorsSinceTheLastAnswer) {
  Json answer = driver.Execute("set Backpack.prop.Money 1250");
  EXPECT_TRUE(answer["ok"].AsBool());
  EXPECT_EQ(driver.Execute("get Backpack.prop.Money")["value"], Json(1250));
  EXPECT_EQ(driver.Execute("get Missing")["value"], Json());

  RecordError("something broke");
  // This answer takes the error off the list, so the next one is empty and TearDown, which fails
  // on leftover errors, finds none.
  answer = driver.Execute("wait 0.1");
  EXPECT_TRUE(answer["ok"].AsBool());
  EXPECT_EQ(answer["errors"], Json(Json::Array{"something broke"}));
  EXPECT_EQ(driver.Execute("wait 0")["errors"], Json(Json::Array{}));

  // The last command is refused because no scene has registered a board report in this test.
  for (const char* refused : {"fly away", "tap Nowhere", "tap 10", "set Key {not json}", "board"}) {
    answer = driver.Execute(refused);
    EXPECT_FALSE(answer["ok"].AsBool()) << refused;
    EXPECT_TRUE(answer["reason"].IsString()) << refused;
  }
}

TEST_F(DriverProtocol, TheBoardIsWhatTheGameReports) {
  Node& scene = Build("{}");
  Reports::Set("board", scene, [] {
    return Json(Json::Object{{"status", "Playing"}, {"level", 3}});
  });
  const Json answer = driver.Execute("board");
  ASSERT_TRUE(answer["ok"].AsBool()) << answer.Dump();
  EXPECT_EQ(answer["status"], Json("Playing"));
  EXPECT_EQ(answer["level"], Json(3));

  scene.Destroy();
  Step();
  EXPECT_THAT(driver.Execute("board")["reason"].AsString(), HasSubstr("no board"))
      << "the report ends with the scene that gave it";
}

TEST_F(DriverProtocol, StatsCountWhatLives) {
  Build(R"({"children": {"A": {}, "B": {}}})");
  const Json stats = driver.Execute("stats");
  // The built root and its two children make three; the stage may hold more nodes, so this is a
  // lower bound.
  EXPECT_GE(stats["nodes"].AsInt(), 3);
  for (const char* field : {"tweens", "listeners", "texture_bytes", "draw_calls"})
    EXPECT_TRUE(stats[field].IsNumber()) << field;
}

/*
 * Starts and ends the game around a test, and reads the screen back through the inspector's JSON.
 * Boot or LaunchToMenu fills the stage after SetUp, and TearDown quits the driver before it checks
 * for errors, so errors recorded while quitting count too.
 */
#include "support/game_test.h"

#include "data/db.h"
#include "data/models/user.h"
#include "driver/inspect.h"
#include "engine/scene/template.h"
#include "engine/scene/template_source.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/json_record.h"

namespace {

Json Look() {
  Json answer;
  Inspect::Look(answer);
  return answer;
}

}  // namespace

void GameTest::SetUp() {
  static bool used = false;
  // exchange returns the old value: false for the first test in the process, true for a second,
  // which fails here.
  ASSERT_FALSE(std::exchange(used, true)) << "Run one of these tests at a time, or use ctest.";
}

void GameTest::TearDown() {
  driver.Quit();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void GameTest::Boot() {
  Global::SetUp();
  Json boot = PackagedJson("Boot");
  // The scene name must be replaced before the template is built, since the nodes are made from
  // this JSON.
  boot.EditObject()["InitManager"].Set("sLoadScene", "EmptyScene");
  Stage::Get().root().Adopt(BuildTemplate("Boot", boot));
  Wait(0.05);
}

void GameTest::LaunchToMenu() {
  driver.Launch();
  // Gives up after 300 waits of 0.1 s, which is 30 s on the driver's clock.
  for (int tenths = 0; tenths < 300 && SceneMgr::sCurSceneName != "MainScene"; ++tenths) Wait(0.1);
  ASSERT_EQ(SceneMgr::sCurSceneName, "MainScene");
  Wait(1);
  // Today's sign-in counts as claimed and the offers of the entry are closed, so that a test
  // starts from a quiet menu.
  DB::User->SetSiReceive(true);
  for (int tries = 0; tries < 3 && !Dialogs().empty(); ++tries) {
    const std::string top = Dialogs().back();
    if (top != "SignInDialog" && top != "GiftPop") break;
    Back();
    Wait(1);
  }
}

Node& GameTest::Build(const std::string& json) {
  return Stage::Get().root().Adopt(BuildTemplate("Test", Json::Parse(json)));
}

std::vector<std::string> GameTest::Dialogs() {
  return FromJson<std::vector<std::string>>(Look()["dialogs"]);
}

std::string GameTest::TextAt(const std::string& path) {
  const Json look = Look();
  std::string found;
  // The added slash makes the match cover whole names: Note finds Root/Note but not Root/FootNote.
  // With several matches the last one wins.
  for (const Json& text : look["texts"].AsArray())
    if (("/" + text["path"].AsString()).ends_with("/" + path)) found = text["text"].AsString();
  return found;
}

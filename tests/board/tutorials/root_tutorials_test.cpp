// The boot screen's tutorial player, which plays what a screen hands to the main menu.

#include "board/tutorials/tutorials_control.h"
#include "data/storage.h"
#include "framework/loading/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

namespace {

/// The ends of the paths of the buttons that a finger can reach now.
std::vector<std::string> Reachable(Driver& driver) {
  std::vector<std::string> names;
  const platform::Json look = driver.Execute("look");
  for (const platform::Json& button : look["buttons"].AsArray()) {
    const std::string path = button["path"].AsString();
    names.push_back(path.substr(path.rfind('/') + 1));
  }
  return names;
}

using RootTutorials = GameTest;

TEST_F(RootTutorials, TheMenuPlaysAHandedTutorialOncePerPlayerInPlaceOfItsPopUps) {
  LaunchToMenu();
  Storage::SetMaxLevel(20);
  for (const auto& [key, button] :
       {std::pair("StarMapTeacher", "Chapter"), std::pair("HeadFrameTeacher", "Head")}) {
    SCOPED_TRACE(key);
    SceneMgr::LoadScene("MainScene", "GameScene");
    Wait(1.5);
    SceneMgr::SetData(key);
    SceneMgr::LoadScene("MainScene", "GameScene");
    Wait(1.5);
    TutorialsControl& tutorials = *Find<TutorialsControl>("MainScene");
    ASSERT_TRUE(tutorials.IsPlay());
    EXPECT_THAT(Reachable(driver), testing::ElementsAre(button)) << "the mask covers the rest";
    EXPECT_EQ(StorageMgr::GetInt(key), 1) << "played once per player";
    Tap(button);
    Wait(1.5);
    EXPECT_FALSE(tutorials.IsPlay());

    SceneMgr::LoadScene("MainScene", "GameScene");
    Wait(1.5);
    SceneMgr::SetData(key);
    SceneMgr::LoadScene("MainScene", "GameScene");
    Wait(1.5);
    EXPECT_FALSE(tutorials.IsPlay()) << "a second time, the menu opens as ever";
  }
}

}  // namespace

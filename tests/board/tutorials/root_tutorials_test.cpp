// The boot screen's tutorial player, which plays what a screen hands to the main menu.

#include "board/tutorials/tutorials_control.h"
#include "data/db.h"
#include "data/models/user.h"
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
    // The menu's own player, found anew after each step: a tap may lead to another screen.
    const auto playing = [this] {
      const TutorialsControl* tutorials = Find<TutorialsControl>("MainScene");
      return tutorials && tutorials->IsPlay();
    };
    ASSERT_TRUE(playing());
    EXPECT_THAT(Reachable(driver), testing::ElementsAre(button)) << "the mask covers the rest";
    EXPECT_EQ(StorageMgr::GetInt(key), 1) << "played once per player";
    Tap(button);
    Wait(1.5);
    EXPECT_FALSE(playing());

    SceneMgr::LoadScene("MainScene", "GameScene");
    Wait(1.5);
    SceneMgr::SetData(key);
    SceneMgr::LoadScene("MainScene", "GameScene");
    Wait(1.5);
    EXPECT_FALSE(playing()) << "a second time, the menu opens as ever";
  }
}

// The menu's lesson on new looks ends at the picture; the profile it opens takes the player on.
TEST_F(RootTutorials, TheProfileLeadsNewLooksToTheEditorOncePerPlayer) {
  LaunchToMenu();
  Storage::SetMaxLevel(7);
  for (const auto& [unlocked, lesson] :
       {std::pair(false, false), std::pair(true, true), std::pair(true, false)}) {
    SCOPED_TRACE(testing::Message() << "unlocked " << unlocked << ", lesson " << lesson);
    DB::User->SetUnlockHeadDialog(unlocked);
    SceneMgr::AddNode<Component>("Prefab/UserDetailInfoDialog");
    Wait(1.5);
    if (lesson) {
      EXPECT_THAT(Reachable(driver), testing::ElementsAre("Avatar", "Ranking"))
          << "the mask covers the rest";
      Tap("Avatar");
      Wait(1.5);
      EXPECT_THAT(Dialogs(), testing::Contains("GenderDialog"));
    } else {
      EXPECT_THAT(Reachable(driver), testing::Contains("Close"));
    }
    while (!Dialogs().empty()) {
      Back();
      Wait(1);
    }
  }
}

}  // namespace

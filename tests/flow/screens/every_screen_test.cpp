// Every screen and dialog, opened the way the game opens it, in English and in Simplified Chinese:
// nothing may record an error, and no shown text may overflow its box.
//
// With ZELLORA_SHOTS naming a folder, each is also drawn there as a picture, at the window size in
// ZELLORA_SHOT_SIZE (720x1280 unless it says otherwise); tools/screens/shots runs them all.

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "driver/inspect.h"
#include "engine/scene/template.h"
#include "flow/screens/screen_openings.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "support/game_test.h"

using testing::IsEmpty;

namespace {

/// A screen's template and the language.
using Case = std::tuple<std::string, std::string>;

DriverOptions Options() {
  DriverOptions options;
  if (const char* size = std::getenv("ZELLORA_SHOT_SIZE")) {
    int width = 0, height = 0;
    if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
      options.size = {width, height};
  }
  return options;
}

std::string NameOf(const std::string& file) { return file.substr(file.rfind('/') + 1); }

class EveryScreen : public testing::TestWithParam<Case> {
 protected:
  void TearDown() override {
    driver.Quit();
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }

  const std::string& File() const { return std::get<0>(GetParam()); }
  const std::string& Language() const { return std::get<1>(GetParam()); }

  /// Starts the game in the test's language, for a player some way along the road, so that
  /// the menu shows all its features, and goes to the screen.
  void Enter() {
    driver.Execute("set LanguageIdentify \"" + Language() + "\"");
    driver.Execute("set User.maxlv 30");
    const ScreenOpenings::Screen& screen = ScreenOpenings::Screens().at(File());
    driver.Launch();
    if (screen.go) {
      ReachScreen("MainScene");
      // The player has dealt with what the menu opened by itself before going on.
      CloseOwnDialogs();
      screen.go();
    }
    ReachScreen(screen.scene);
  }

  void ReachScreen(const std::string& screen) {
    for (int tenths = 0; tenths < 300; ++tenths) {
      if (SceneMgr::sCurSceneName == screen && !SceneMgr::IsSwitching()) break;
      driver.Wait(0.1);
    }
    ASSERT_EQ(SceneMgr::sCurSceneName, screen);
    // The loading screen is gone soon after its logo has dropped in.
    driver.Wait(screen == "LoadingScene" ? 0.15 : 1.5);
  }

  /// Fails on what was recorded since the last check and on each overflowing text, naming `what`.
  void Check(const std::string& what) {
    for (const std::string& error : TakeErrors())
      ADD_FAILURE() << what << " in " << Language() << ": " << error;
    Json look;
    Inspect::Look(look);
    for (const Json& text : look["texts"].AsArray()) {
      if (!text["overflow"].AsBool()) continue;
      ADD_FAILURE() << what << " in " << Language() << ": \"" << text["text"].AsString()
                    << "\" overflows at " << text["path"].AsString();
    }
    Shoot(what);
  }

  void Shoot(const std::string& what) {
    const char* folder = std::getenv("ZELLORA_SHOTS");
    if (!folder) return;
    std::string name = what;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == ' '; }, '_');
    std::filesystem::create_directories(folder);
    driver.Shot(std::string(folder) + "/" + name + "." + Language() + ".png");
  }

  static void CloseOwnDialogs() {
    for (const Ref<Node>& dialog : std::vector(SceneMgr::showingDialogs))
      if (dialog) dialog->Destroy();
  }

  /// The nodes that dialogs open under.
  static std::vector<Node*> Layers() {
    std::vector<Node*> layers{&Stage::Get().overlay()};
    for (const Ref<Node>& layer :
         {SceneMgr::tfMainRoot, SceneMgr::tfTopRoot, SceneMgr::objCurScene})
      if (layer) layers.push_back(layer.get());
    return layers;
  }

  static std::set<const Node*> Present() {
    std::set<const Node*> present;
    for (const Node* layer : Layers())
      for (int i = 0; i < layer->childCount(); ++i) present.insert(&layer->Child(i));
    return present;
  }

  /// Takes away whatever was opened since `before`; that must record nothing either.
  void CloseSince(const std::set<const Node*>& before, const std::string& what) {
    SceneMgr::CloseWaiting();
    SceneMgr::CloseBgWaiting();
    std::vector<Node*> opened;
    for (Node* layer : Layers())
      for (int i = 0; i < layer->childCount(); ++i)
        if (Node& child = layer->Child(i);
            !before.contains(&child) && &child != SceneMgr::objCurScene.get())
          opened.push_back(&child);
    for (Node* node : opened) node->Destroy();
    driver.Wait(0.2);
    for (const std::string& error : TakeErrors())
      ADD_FAILURE() << what << " in " << Language() << ", closing: " << error;
  }

  Driver driver{Options()};
};

TEST_P(EveryScreen, ShowsItselfAndItsDialogsWithoutFault) {
  Enter();
  if (HasFatalFailure()) return;
  Check(File());
  if (File() == "_ScenePrefab/LoadingScene") return;
  // The dialogs that the screen opened by itself have been looked at with it.
  CloseOwnDialogs();
  CloseSince(Present(), File());
  const std::set<const Node*> bare = Present();
  for (const auto& [file, dialog] : ScreenOpenings::Dialogs()) {
    if (dialog.screen != File()) continue;
    dialog.open();
    driver.Wait(dialog.settle);
    EXPECT_NE(Present(), bare) << file << " did not open";
    Check(file);
    for (const std::string& control : dialog.taps) {
      driver.Tap(control);
      driver.Wait(1);
      Check(fmt::format("{} after {}", file, control));
    }
    CloseSince(bare, file);
  }
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const auto& [file, screen] : ScreenOpenings::Screens())
    for (const char* language : {"English", "ChineseSimplified"})
      cases.emplace_back(file, language);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return NameOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

using EveryTemplate = GameTest;

// A new screen or dialog has to say how it opens, and a piece why it never opens by itself.
TEST_F(EveryTemplate, IsOpenedOrSaysWhyNot) {
  Boot();
  const auto& screens = ScreenOpenings::Screens();
  const auto& dialogs = ScreenOpenings::Dialogs();
  const auto& pieces = ScreenOpenings::Pieces();
  std::set<std::string> found;
  for (const std::string& path : Files::List(Device::Get().resources().folder())) {
    if (!path.ends_with(".json") ||
        !(path.starts_with("Prefab/") || path.starts_with("_ScenePrefab/")))
      continue;
    const std::string file = path.substr(0, path.size() - 5);
    found.insert(file);
    const int listed = screens.contains(file) + dialogs.contains(file) + pieces.contains(file);
    EXPECT_EQ(listed, 1) << file << " must be opened by the screen check or listed as a piece";
    if (pieces.contains(file)) {
      EXPECT_FALSE(BuildTemplate(file)->Get<DialogBase>()) << file << " is a dialog";
    }
  }
  for (const auto& [file, why] : pieces) EXPECT_TRUE(found.contains(file)) << file << " is gone";
  for (const auto& [file, dialog] : dialogs) {
    EXPECT_TRUE(found.contains(file.substr(0, file.find(' ')))) << file << " is gone";
    EXPECT_TRUE(screens.contains(dialog.screen)) << file;
  }
  for (const auto& [file, screen] : screens)
    EXPECT_TRUE(found.contains(file)) << file << " is gone";
}

}  // namespace

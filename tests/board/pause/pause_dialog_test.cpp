/*
 * Drives a pause dialog, built from a small JSON tree, through its back key and buttons. The
 * fixture records what the dialog sends out: PauseGame events, calls to go home and the callback
 * it hands to the theme chooser. Each test then acts, waits half a second for the closing to
 * finish and compares these records with whether the dialog still exists.
 */
#include "board/pause/pause_dialog.h"

#include "board/game/board_neighbours.h"
#include "data/config/const_tables.h"
#include "data/profile_test.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"

namespace {

using testing::ElementsAre;

class Pause : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The recorders are in place before Show, because showing the dialog already sends the first
    // PauseGame event, with true.
    DispatcherMgr::OnG("PauseGame", [this](bool paused) { pauses.push_back(paused); });
    GameScene::neighbours.openThemeAndBg = [this](Action<> closed) { chooserClosed = closed; };
    GameScene::neighbours.goHome = [this] { ++homes; };
    cf_const::unLockBottomLv = 0;
    Node& node = Build(R"({"size": [720, 1280], "Image": {"solid": true},
        "PauseDialog": {"tfRoot": "Root", "closeBtn": "Root/Close",
                        "themeBtnImage": "Root/Theme"},
        "children": {"Root": {"size": [600, 600], "children": {
          "Close": {"size": [100, 100], "Image": {"solid": true},
                    "MButton": {"onClick": "..:ClickClose"}},
          "Theme": {"size": [100, 100], "pos": [0, 200], "Image": {"solid": true},
                    "MButton": {"onClick": "..:ClickTemen"}},
          "Home": {"size": [100, 100], "pos": [0, -200], "Image": {"solid": true},
                   "MButton": {"onClick": "..:ClickBtnHome"}}}}}})");
    dialog = node.Get<PauseDialog>();
    dialog->Show();
    Wait(0.5);
  }
  void TearDown() override {
    // The neighbours are static and their lambdas capture this fixture, so they are cleared before
    // it goes away.
    GameScene::neighbours = {};
    ProfileTest::TearDown();
  }
  MButton& Button(const char* name) { return *dialog->node().At("Root").At(name).Get<MButton>(); }

  // Turns false once the dialog has been destroyed, which is how the tests see that it closed.
  // Button needs it to be alive.
  Ref<PauseDialog> dialog;
  std::vector<bool> pauses;
  Action<> chooserClosed;
  int homes = 0;
};

TEST_F(Pause, TheBackKeyClosesItAndTheGameGoesOn) {
  EXPECT_THAT(pauses, ElementsAre(true));
  Back();
  Wait(0.5);
  EXPECT_THAT(pauses, ElementsAre(true, false));
  EXPECT_FALSE(dialog) << "closed through the interstitial step";
}

TEST_F(Pause, StaysOpenBehindTheThemeChooser) {
  ASSERT_TRUE(Button("Theme").ClickSelf());
  Back();
  Wait(0.5);
  EXPECT_TRUE(dialog);
  // Runs the callback that the dialog gave to openThemeAndBg. Until then the back key leaves the
  // dialog open; afterwards the same key closes it.
  chooserClosed();
  Back();
  Wait(0.5);
  EXPECT_FALSE(dialog);
}

TEST_F(Pause, HomeLeavesTheLevelOnceTheDialogHasGone) {
  ASSERT_TRUE(Button("Home").ClickSelf());
  Wait(0.5);
  EXPECT_EQ(homes, 1);
  EXPECT_FALSE(dialog);
  // Leaving for home also sends the false event, so the pause ends on this way out as well.
  EXPECT_THAT(pauses, ElementsAre(true, false));
}

}  // namespace

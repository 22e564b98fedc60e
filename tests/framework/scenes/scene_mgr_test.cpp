/*
 * Exercises screen switching, the one-time data hand-over, dialog bookkeeping and the busy overlay
 * of SceneMgr in a booted game. SceneMgr keeps its state in statics, so the fixture boots before
 * each test. Step() and Wait() move the time on, and what is asserted before a wait is the state
 * the call itself leaves behind.
 */
#include "framework/scenes/scene_mgr.h"

#include "engine/scene/group.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/dispatcher_mgr.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class Scenes : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
  }
  // Adds up the name comparisons, so a screen that is still fading out counts as well until its
  // node is gone.
  static int ScreensAlive() {
    int screens = 0;
    for (Node* child : SceneMgr::tfMainRoot->Children()) screens += child->name == "EmptyScene";
    return screens;
  }
};

TEST_F(Scenes, TheOldScreenFadesOutBeforeTheNewOneTakesInput) {
  Ref<Node> first = SceneMgr::objCurScene;
  int done = 0;
  DispatcherMgr::On("k", [] {});
  DispatcherMgr::OnG("g", [] {});
  // Names, listeners and sibling order have switched by the time the call returns. Input and the
  // callback wait for the fade, which ends between 0.1 and 0.25 seconds.
  Ref<Node> second = SceneMgr::LoadScene("EmptyScene", "MainScene", [&] { ++done; });
  EXPECT_EQ(SceneMgr::sCurSceneName, "EmptyScene");
  EXPECT_EQ(SceneMgr::sEnterIn, "MainScene");
  EXPECT_EQ(DispatcherMgr::CountListeners(), 1) << "only the global listener stays";
  EXPECT_EQ(second->SiblingIndex(), 0) << "drawn below the old screen and every dialog";
  EXPECT_FALSE(second->group()->interactable);
  EXPECT_FALSE(first->group()->interactable);
  Wait(0.1);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(first);
  Wait(0.15);
  EXPECT_EQ(done, 1);
  // The Ref turns false once the old screen is destroyed, so it can be asked after the node's end.
  EXPECT_FALSE(first);
  EXPECT_TRUE(second->group()->interactable);
  EXPECT_EQ(SceneMgr::objCurScene, second);

  SceneMgr::LoadScene("EmptyScene");
  EXPECT_EQ(SceneMgr::sEnterIn, "EmptyScene") << "without an alias the name is the tag";
}

TEST_F(Scenes, ASecondSwitchDuringTheFadeFinishesTheFirst) {
  int done = 0;
  SceneMgr::LoadScene("EmptyScene", "", [&] { ++done; });
  Step();
  // This call finishes the first fade at once: done is 1 before more time passes, then 1 + 10 = 11
  // when its own fade ends.
  SceneMgr::LoadScene("EmptyScene", "", [&] { done += 10; });
  EXPECT_EQ(done, 1);
  Wait(0.3);
  EXPECT_EQ(done, 11);
  EXPECT_EQ(ScreensAlive(), 1);
}

TEST_F(Scenes, TheHandOverIsReadOnce) {
  SceneMgr::SetData("Park");
  EXPECT_EQ(SceneMgr::GetData(), "Park");
  EXPECT_EQ(SceneMgr::GetData(), "");
}

TEST_F(Scenes, AScreenChangeForgetsButKeepsTheDialogs) {
  SceneMgr::AddNode<WaitingDialog>("Prefab/WaitingDialog", false);
  // Both dialogs are listed until the switch empties the list, but only this one belongs to the
  // screen and dies with it.
  SceneMgr::AddSceneNode<WaitingDialog>("Prefab/WaitingDialog");
  EXPECT_EQ(SceneMgr::showingDialogs.size(), 2u);
  SceneMgr::LoadScene("EmptyScene");
  EXPECT_TRUE(SceneMgr::showingDialogs.empty());
  Wait(0.3);
  EXPECT_THAT(Dialogs(), ElementsAre("WaitingDialog")) << "the screen's own went with it";
}

TEST_F(Scenes, OneBusyOverlayWhoseLatestTimeOutCounts) {
  std::vector<std::string> ran;
  WaitingDialog& first = SceneMgr::OpenWaiting(5, 0, [&] { ran.push_back("a"); });
  // The open overlay is returned again and the new callback replaces the old, so "a" never runs.
  WaitingDialog& second = SceneMgr::OpenWaiting(5, 0, [&] { ran.push_back("b"); });
  EXPECT_EQ(&first, &second);
  Wait(5.1);
  EXPECT_THAT(ran, ElementsAre("b"));
  EXPECT_FALSE(SceneMgr::pWaiting);

  SceneMgr::OpenWaiting(1, 0, [&] { ran.push_back("c"); });
  SceneMgr::CloseWaiting();
  // Closing with no overlay open must do nothing, and the closed overlay's time-out must not run
  // "c" later.
  SceneMgr::CloseWaiting();
  Wait(1.5);
  EXPECT_THAT(ran, ElementsAre("b"));
}

TEST_F(Scenes, AnAsynchronousOpenArrivesBeforeTheOverlayShows) {
  Ref<Node> opened;
  SceneMgr::AddNode("Prefab/BgWaitingDialog", [&](Node& dialog) { opened = dialog; });
  EXPECT_TRUE(SceneMgr::pWaiting);
  Wait(0.1);
  ASSERT_TRUE(opened);
  EXPECT_FALSE(SceneMgr::pWaiting);
  EXPECT_EQ(SceneMgr::showingDialogs.back(), opened);

  bool called = false;
  SceneMgr::AddNode("Prefab/Missing", [&](Node&) { called = true; });
  Wait(1.5);
  // pWaiting is set as soon as the open begins, while isCanShow follows with a delay. A quick open
  // is over before that.
  EXPECT_TRUE(SceneMgr::pWaiting->isCanShow);
  Wait(10);
  EXPECT_FALSE(SceneMgr::pWaiting) << "it timed out";
  EXPECT_FALSE(called);
}

}  // namespace

/*
 * Checks loading pictures by key: who is told, what happens on failure, and how an image shows its
 * sprite. The loader is one shared instance that keeps an entry for each key, so a later request
 * in a test meets what an earlier one left. Tests ask for a sprite, let time pass and compare the
 * recorded tags.
 */
#include "framework/async/async_load_mgr.h"

#include "engine/draw/image.h"
#include "framework/async/async_load_image.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class Pictures : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
  }
  Action<const Sprite&> Record(const std::string& tag) {
    // An empty sprite adds a question mark, so a failed load would not pass for a good one.
    return [this, tag](const Sprite& sprite) { heard.push_back(tag + (sprite ? "" : "?")); };
  }
  AsyncLoadMgr& loader() { return AsyncLoadMgr::I(); }

  std::vector<std::string> heard;
};

TEST_F(Pictures, OneEntryAKeyAndTheLatestCallbacks) {
  loader().LoadSprite("Kit/mascot", Record("first"));
  // The first load is still under way, so this replaces its callback and "first" is never heard.
  loader().LoadSprite("Kit/mascot", Record("second"));
  Wait(0.05);
  EXPECT_THAT(heard, ElementsAre("second"));
  float progress = 0;
  loader().LoadSprite("Kit/mascot", Record("again"), [&](float p) { progress = p; });
  EXPECT_THAT(heard, ElementsAre("second", "again")) << "a loaded sprite comes at once";
  EXPECT_EQ(progress, 1);
}

TEST_F(Pictures, ACancelledLoadStillLoads) {
  loader().LoadSprite("Kit/mascot", Record("first"));
  loader().cancel("Kit/mascot");
  Wait(0.05);
  EXPECT_TRUE(heard.empty());
  // The sprite arrived despite the cancel, so the callback runs within this call, with no wait.
  loader().LoadSprite("Kit/mascot", Record("later"));
  EXPECT_THAT(heard, ElementsAre("later"));
}

TEST_F(Pictures, AFailedLoadIsTriedAgainAndToldOnce) {
  loader().LoadSprite("Missing/picture", Record("x"), {}, true, false, true);
  Wait(0.1);
  EXPECT_EQ(SceneMgr::showingDialogs.size(), 1u) << "the network tip";
  // Long enough for retries, none of which may add a dialog or call back.
  Wait(6);
  EXPECT_EQ(SceneMgr::showingDialogs.size(), 1u) << "not again on each retry";
  EXPECT_TRUE(heard.empty());
  loader().Release("Missing/picture");
}

TEST_F(Pictures, ReleasingAWaitingLoadTakesItsOverlayDown) {
  loader().LoadSprite("Missing/picture", Record("x"), {}, true, true, false);
  loader().Release("Missing/picture");
  EXPECT_FALSE(SceneMgr::pBgWaiting);
  // A tip still pending after the release would have 45 seconds to show up.
  Wait(45);
  EXPECT_TRUE(SceneMgr::showingDialogs.empty()) << "no false network tip";
}

TEST_F(Pictures, AnImageFadesInWhenItsSpriteArrives) {
  Node& node =
      Build(R"({"Image": {}, "AsyncLoadImage": {"asset": "Kit/mascot", "kAniType": "Fade"}})");
  Image& image = *node.Get<Image>();
  Step();
  // The image stays invisible until its sprite is there, so no blank picture flashes up.
  EXPECT_EQ(image.color.a, 0);
  Wait(0.2);
  EXPECT_TRUE(image.enabled());
  EXPECT_TRUE(image.sprite);
  EXPECT_EQ(image.color.a, 1);
}

}  // namespace

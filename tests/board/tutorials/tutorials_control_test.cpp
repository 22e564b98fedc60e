/*
 * Plays short JSON scripts over a screen of three buttons and checks which step is current, which
 * buttons are lifted and how often the end event fires. The fixture writes the script to the file,
 * builds the scene and keeps references to the screen, the content layer and the player. A step
 * that targets a button moves its node from the screen into the content layer, so the tests look
 * under the one or the other to tell whether it is lifted. Clicks go to the mask by a tap or to a
 * button through its own ClickSelf.
 */
#include "board/tutorials/tutorials_control.h"

#include "engine/scene/node.h"
#include "framework/buttons/m_button.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/loading/util_file.h"
#include "support/game_test.h"

namespace {

// A player over three buttons, with a mask, a hint and a hand.
constexpr const char* kPlayer = R"({"size": [720, 1280], "children": {
  "Screen": {"anchor": "fill", "children": {
    "A": {"size": 100, "pos": [-200, 300], "Image": {"solid": true}, "MButton": {}},
    "B": {"size": 100, "pos": [0, 300], "Image": {"solid": true}, "MButton": {}},
    "C": {"size": 100, "pos": [200, -300], "Image": {"solid": true}, "MButton": {}}}},
  "Tutorials": {"anchor": "fill",
    "TutorialsControl": {"tfRoot": "Screen", "tfBtnSkip": "Skip", "tfContent": "Content", "imgMask": "Mask",
      "textHint": "Hint", "dictConfigs": {"script": "Json/Tutorials/test"}},
    "children": {
      "Mask": {"anchor": "fill", "active": false, "Image": {"solid": true, "color": "#000000b0"},
               "TutorialsMask": {}},
      "Content": {"anchor": "fill"},
      "Hint": {"active": false, "Text": {}},
      "Skip": {"active": false, "size": 80, "Image": {"solid": true}, "MButton": {"onClick": "ClickBtnSkip"}}}}}})";

class Tutorials : public GameTest {
 protected:
  // The path written here is the one that dictConfigs in kPlayer maps to the key "script", which
  // is why the tests pass that key to SetKey.
  void Start(const std::string& script) {
    Boot();
    Util::File::WriteFile("Json/Tutorials/test.json", script);
    Node& root = Build(kPlayer);
    screen = *root.Find("Screen");
    content = *root.Find("Tutorials/Content");
    player = root.Find("Tutorials")->Get<TutorialsControl>();
    // Counted rather than flagged, so that a script that ended twice would show.
    DispatcherMgr::On("TutorialsEnd", [this] { ++ends; });
    Step();
  }
  // False both before a button is lifted and after it is put back, since Find looks only under the
  // content layer.
  bool Lifted(const std::string& name) { return content->Find(name) != nullptr; }

  Ref<Node> screen, content;
  Ref<TutorialsControl> player;
  int ends = 0;
};

TEST_F(Tutorials, AStepLeftByAMaskTapNeverMovesALaterStepOn) {
  // The last step only hides the mask and waits for nothing, so the script ends as soon as the
  // step for C is done.
  Start(R"([{"type": "Target", "target": "A"}, {"type": "TouchButton", "target": "B"},
            {"type": "TouchButton", "target": "C"}, {"type": "Mask", "show": false}])");
  player->SetKey("script", false).Play();
  ASSERT_TRUE(Lifted("A"));
  Tap("Tutorials/Mask");
  EXPECT_FALSE(Lifted("A")) << "the mask tap puts the target back";
  ASSERT_EQ(player->CurStep(), 1);
  ASSERT_TRUE(Lifted("B"));

  // One click must move the script by exactly one step. A listener left over from step 0 that also
  // answered would carry it past 2.
  ASSERT_TRUE(content->Find("B")->Get<MButton>()->ClickSelf());
  EXPECT_EQ(player->CurStep(), 2) << "the first step's listener is spent on its own step only";
  EXPECT_TRUE(Lifted("C"));
  EXPECT_FALSE(Lifted("B"));
  ASSERT_TRUE(content->Find("C")->Get<MButton>()->ClickSelf());
  EXPECT_FALSE(player->IsPlay());
  EXPECT_EQ(ends, 1);
}

TEST_F(Tutorials, AHintStandsOverTheNodeItNamesElseOverItsTarget) {
  Start(
      R"([{"type": "Target", "target": "A", "hint": {"text": "LevelsTutorialCovers", "offy": -50}},
    {"type": "Target", "target": "B", "hint": {"text": "LevelsTutorialCovers", "at": "C", "offy": 80}}])");
  player->SetKey("script", false).Play();
  const Node& hint = *player->node().Find("Hint");
  ASSERT_TRUE(hint.active());
  // A lifted button hangs under the content layer and any other under the screen, so the node is
  // looked up afresh at each call.
  const auto place = [&](const std::string& name) {
    return (Lifted(name) ? content : screen)->Find(name)->worldPosition();
  };
  EXPECT_FLOAT_EQ(hint.worldPosition().y, place("A").y - 50);
  Tap("Tutorials/Mask");
  ASSERT_TRUE(Lifted("B"));
  // B is the target of this step but "at" names C. Their positions are 600 units apart in y, so a
  // hint placed over B could not pass.
  EXPECT_FLOAT_EQ(hint.worldPosition().y, place("C").y + 80);
}

TEST_F(Tutorials, AScriptKeptAsPlayedShowsOncePerPlayer) {
  Start(R"([{"type": "Delay", "time": 0.5}])");
  player->SetKey("missing", false);
  EXPECT_FALSE(player->IsPlay());
  player->SetKey("script", true).Play();
  EXPECT_TRUE(player->IsPlay());
  // The two waits fall on either side of the delay of 0.5: after 0.3 the step still runs, after
  // 0.6 it is over.
  Wait(0.3);
  Tap("Tutorials/Mask");
  EXPECT_EQ(player->CurStep(), 0) << "a delay takes no tap on the mask";
  Wait(0.3);
  EXPECT_FALSE(player->IsPlay());
  EXPECT_EQ(ends, 1);
  // With true, the finished run counts as played and nothing starts. With false, that record is
  // ignored and the script can be played again.
  EXPECT_FALSE(player->SetKey("script", true).IsPlay());
  EXPECT_TRUE(player->SetKey("script", false).IsPlay());
}

TEST_F(Tutorials, ATouchButtonsStepWaitsForTheButtonItNames) {
  // B is the target, yet the step is left only by a click on C; the click on A changes nothing.
  // The delay behind it keeps the script running, so that CurStep can be read as 1.
  Start(
      R"([{"type": "TouchButtons", "target": "B", "condition": "C"}, {"type": "Delay", "time": 1}])");
  player->SetKey("script", false).Play();
  ASSERT_TRUE(screen->Find("A")->Get<MButton>()->ClickSelf());
  EXPECT_EQ(player->CurStep(), 0);
  ASSERT_TRUE(screen->Find("C")->Get<MButton>()->ClickSelf());
  EXPECT_EQ(player->CurStep(), 1);
  EXPECT_FALSE(Lifted("B"));
}

TEST_F(Tutorials, TheSkipButtonEndsTheScriptAndPutsTheLiftedCellsBack) {
  Start(R"([{"type": "BtnSkip", "show": true}, {"type": "TouchProp", "target": "A"}])");
  player->SetKey("script", false).Play();
  ASSERT_TRUE(Lifted("A"));
  Node& skip = *content->parent()->Find("Skip");
  ASSERT_TRUE(skip.active());
  ASSERT_TRUE(skip.Get<MButton>()->ClickSelf());
  EXPECT_FALSE(Lifted("A"));
  EXPECT_FALSE(player->IsPlay());
  EXPECT_EQ(ends, 1);
}

// A restart while the board deals plays the script again while its first run still holds a
// lifted button.
TEST_F(Tutorials, AScriptPlayedAgainStartsOverFromTheScreenItFound) {
  Start(R"([{"type": "TouchButton", "target": "B"}, {"type": "TouchButton", "target": "C"}])");
  player->SetKey("script", false).Play();
  ASSERT_TRUE(Lifted("B"));
  player->SetKey("script", false).Play();
  ASSERT_TRUE(Lifted("B"));
  // A single child shows that the first run's B went back before the second run lifted it.
  EXPECT_EQ(content->Children().size(), 1u);

  ASSERT_TRUE(content->Find("B")->Get<MButton>()->ClickSelf());
  EXPECT_EQ(player->CurStep(), 1) << "the first run's listener moves nothing on";
  EXPECT_TRUE(screen->Find("B")) << "put back where it was";
  ASSERT_TRUE(content->Find("C")->Get<MButton>()->ClickSelf());
  EXPECT_FALSE(player->IsPlay());
  EXPECT_EQ(ends, 1);
}

}  // namespace

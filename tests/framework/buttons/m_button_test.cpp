/*
 * Taps a button built from JSON and checks the order of its events, its look when unusable and its
 * click sound. The global TutorialsTouchButton listener and the button's two callbacks all write
 * to the shared events list, so the list shows which path a tap took and in which order. The list
 * is not cleared within a test, so later expectations repeat the earlier entries.
 */
#include "framework/buttons/m_button.h"

#include "engine/draw/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/buttons/interactable_set.h"
#include "framework/events/dispatcher_mgr.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class Buttons : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    // The label's outline and fill get different colours, so that a mix-up shows when
    // LooksGreyOutAndComeBack expects both to return.
    Node& node = Build(R"({"size": [300, 120], "Image": {"solid": true}, "MButton": {},
        "children": {"Label": {"Text": {"text": "Go", "outline": 3, "outlineColor": "#ff0000",
                                        "color": "#00ff00"},
                               "InteractableSetText": {"bText": true}}}})");
    button = node.Get<MButton>();
    label = node.At("Label").Get<Text>();
    DispatcherMgr::OnG("TutorialsTouchButton", [this](MButton&) { events.push_back("touch"); });
    button->onClick.Add([this] { events.push_back("click"); });
    button->onUnClick.Add([this] { events.push_back("unclick"); });
    Step();
  }
  void TapMiddle() { driver.Tap(Vec2(360, 640)); }

  Ref<MButton> button;
  Ref<Text> label;
  std::vector<std::string> events;
};

TEST_F(Buttons, ATapAnnouncesThenClicks) {
  TapMiddle();
  EXPECT_THAT(events, ElementsAre("touch", "click"));
  // ClickSelf takes the same path as a tap, announcement included, and returns true when the click
  // went through.
  EXPECT_TRUE(button->ClickSelf());
  EXPECT_THAT(events, ElementsAre("touch", "click", "touch", "click"));
}

TEST_F(Buttons, ATapOnAnUnusableButtonTakesTheOtherPath) {
  button->SetInteractable(false);
  TapMiddle();
  EXPECT_THAT(events, ElementsAre("touch", "unclick"));
  // Unlike a tap, ClickSelf on an unusable button neither announces nor runs onUnClick, so the
  // list stays as it was.
  EXPECT_FALSE(button->ClickSelf()) << "the back key does nothing either";
  EXPECT_THAT(events, ElementsAre("touch", "unclick"));
}

TEST_F(Buttons, LooksGreyOutAndComeBack) {
  button->SetInteractable(false);
  EXPECT_EQ(label->outlineColor, Color::Gray());
  EXPECT_EQ(label->color, Color::Gray());
  button->SetInteractable(true);
  EXPECT_EQ(label->outlineColor, Color::Hex(0xff0000));
  EXPECT_EQ(label->color, Color::Hex(0x00ff00));
  EXPECT_EQ(label->shadowColor, Color::Black().WithAlpha(0.3f));
}

TEST_F(Buttons, TheClickSoundPlaysOnceSoundIsOn) {
  if (!Device::Get().resources().Has("Sounds/button.wav")) GTEST_SKIP() << "no sounds are baked";
  // Music stays off, so the history holds nothing but the click.
  AudioMgr::I().Init(false, true);
  TapMiddle();
  EXPECT_THAT(Device::Get().audio().history(), ElementsAre("Sounds/button"));
}

}  // namespace

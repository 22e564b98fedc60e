/*
 * Sends window events through the app and checks which control hears them. Probes log the pointer
 * callbacks they get, and a fixture builds a large control with a smaller one on top. Positions
 * are given in world units and turned into pixels on the way in. The tests cover hit order,
 * bubbling, capture by the pressed control, drags, masks, groups, clipping, tag queries and the
 * back key.
 */
#include "engine/input/input.h"

#include "engine/draw/image.h"
#include "engine/scene/group.h"
#include "engine/scene/register.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Type = WindowEvent::Type;

std::vector<std::string> g_events;

/// Writes each pointer event that it hears as "label event".
class TapProbe final : public Touchable {
 public:
  std::string label;
  bool drags = false;
  /// Covers the screen with an invisible mask when it is clicked, as a dialog opening would.
  bool opensMask = false;

  // Decides whether a drag may go to this control. One that says no is passed over in favour of a
  // parent that says yes.
  bool WantsDrag() const override { return drags; }
  void OnPointerDown(const Pointer&) override { Note("down"); }
  void OnPointerUp(const Pointer&) override { Note("up"); }
  void OnPointerClick(const Pointer&) override {
    Note("click");
    if (!opensMask) return;
    Node& mask = Stage::Get().root().AddChild("Mask");
    mask.FillParent();
    Image& image = mask.Add<Image>();
    image.solid = image.blocksPointer = true;
    // Alpha 0 leaves nothing to see, yet the mask must still stop the next tap.
    image.color.a = 0;
  }
  void OnCancel(const Pointer&) override { Note("cancel"); }
  void OnBeginDrag(const Pointer&) override { Note("begin drag"); }
  void OnEndDrag(const Pointer&) override { Note("end drag"); }

 private:
  void Note(const char* event) { g_events.push_back(label + " " + event); }
};

/// Notes whether it saw the back key in its update.
class BackProbe final : public Component {
 public:
  std::string label;

 protected:
  void OnUpdate(float) override {
    // Only reads the key and does not use it up, so several probes can see the same press.
    if (Input::Get().BackPressed()) g_events.push_back(label + " back");
  }
};

// A large control with a small one on it, in world units; the screen's centre is (0, 0).
constexpr const char* kControls = R"({
  "size": [400, 400], "TapProbe": {"label": "back"},
  "children": {
    "Front": {"pos": [100, 100], "size": [100, 100], "TapProbe": {"label": "front"},
      "children": {"Icon": {"size": [60, 60], "Image": {"solid": true, "blocksPointer": true}}}}
  }
})";

class Pointers : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    controls = &Build(kControls);
    Step();
  }

  // Window events carry pixels, so a world position has to pass through the stage's current
  // transform first.
  static Vec2 Pixel(Vec2 world) { return Stage::Get().worldToPixels() * world; }
  void Send(Type type, Vec2 world) {
    const Vec2 at = Pixel(world);
    driver.app().Handle({.type = type, .x = at.x, .y = at.y});
  }
  // The Step in between puts the press and the release in different frames.
  void TapAt(Vec2 world) {
    Send(Type::PointerDown, world);
    Step();
    Send(Type::PointerUp, world);
    Step();
  }
  std::vector<std::string> Take() { return std::exchange(g_events, {}); }

  Node* controls = nullptr;
};

}  // namespace

REGISTER_COMPONENT(TapProbe, engine::Touchable, label, drags, opensMask);
REGISTER_COMPONENT(BackProbe, engine::Component, label);

TEST_F(Pointers, TheTopmostHitWinsAndBubblesToItsControl) {
  TapAt({100, 100});
  EXPECT_THAT(Take(), ElementsAre("front down", "front up", "front click"));
  TapAt({-100, -100});
  EXPECT_THAT(Take(), ElementsAre("back down", "back up", "back click"));
}

TEST_F(Pointers, ThePressedControlKeepsThePointer) {
  Send(Type::PointerDown, {100, 100});
  // Both later events lie over Back alone, yet Back hears nothing: the press on Front decides who
  // gets the rest.
  Send(Type::PointerMove, {-100, -100});
  Send(Type::PointerUp, {-100, -100});
  Step();
  EXPECT_THAT(Take(), ElementsAre("front down", "front up")) << "no click where it was not let go";
}

TEST_F(Pointers, ADragBeginsBeyondItsThreshold) {
  controls->Require<TapProbe>().drags = true;
  Send(Type::PointerDown, {100, 100});
  Send(Type::PointerMove, {100, 110});
  Step();
  EXPECT_THAT(Take(), ElementsAre("front down")) << "a finger trembles without dragging";
  // 40 units from the press is beyond the threshold, while 10 was not. Front does not want drags,
  // so its parent gets this one, and Front hears a cancel in place of up and click.
  Send(Type::PointerMove, {100, 140});
  Send(Type::PointerUp, {100, 140});
  Step();
  EXPECT_THAT(Take(), ElementsAre("front cancel", "back begin drag", "back end drag"))
      << "the drag takes the pointer from the control that was pressed";
}

TEST_F(Pointers, AMaskBlocksFromItsFirstFrameEvenWhenInvisible) {
  controls->Require<TapProbe>().opensMask = true;
  // Both taps are sent before the single Step. The first click adds the mask, so the second tap
  // meets a mask that has not yet seen a frame, and only one tap is logged.
  for (int tap = 0; tap < 2; ++tap) {
    Send(Type::PointerDown, {-100, -100});
    Send(Type::PointerUp, {-100, -100});
  }
  Step();
  EXPECT_THAT(Take(), ElementsAre("back down", "back up", "back click"));
}

TEST_F(Pointers, AGroupTakesTapsAwayOrLetsThemThrough) {
  Group& group = controls->At("Front").Add<Group>();
  // The tap neither reaches Front nor falls through to Back. Clearing blocksPointer below is what
  // opens the way to Back.
  group.interactable = false;
  TapAt({100, 100});
  EXPECT_THAT(Take(), IsEmpty()) << "a non-interactable group still covers what is under it";

  group.blocksPointer = false;
  TapAt({100, 100});
  EXPECT_THAT(Take(), ElementsAre("back down", "back up", "back click"));
}

TEST_F(Pointers, AClippingParentHidesWhatLiesOutsideIt) {
  controls->clips = true;
  // Front now spans 180 to 280 and the parent ends at 200. A tap at 260 is on Front but clipped
  // away, and one at 190 lies inside both.
  controls->At("Front").anchoredPosition = {230, 0};  // half of it sticks out on the right
  TapAt({260, 0});
  EXPECT_THAT(Take(), IsEmpty());
  TapAt({190, 0});
  EXPECT_THAT(Take(), ElementsAre("front down", "front up", "front click"));
}

TEST_F(Pointers, RayCastsFindTaggedLiveNodesTopmostFirst) {
  Node& below = Build(R"({"tag": "tile", "size": [100, 100]})");
  Node& above = Build(R"({"tag": "tile", "size": [50, 50]})");
  Build(R"({"tag": "tile", "size": [100, 100], "active": false})");
  Build(R"({"tag": "other", "size": [100, 100]})");
  // The point (10, 10) lies in both squares, which reach 25 and 50 from the centre, and the one
  // built later comes first. (40, 40) is outside the smaller one. The inactive node and the one
  // with another tag never appear.
  EXPECT_THAT(Stage::Get().NodesAt({10, 10}, "tile"), ElementsAre(&above, &below));
  EXPECT_THAT(Stage::Get().NodesAt({40, 40}, "tile"), ElementsAre(&below));
}

TEST_F(Pointers, TheBackKeyIsSeenByEveryoneWhoAsks) {
  Build(R"({"BackProbe": {"label": "dialog"}})");
  Build(R"({"BackProbe": {"label": "screen"}})");
  Step();
  // The log is read straight afterwards, so Back itself has to run the frame that sees the key.
  Back();
  EXPECT_THAT(Take(), ElementsAre("dialog back", "screen back"));
  Step();
  EXPECT_THAT(Take(), IsEmpty()) << "and only in the frame in which it was pressed";
}

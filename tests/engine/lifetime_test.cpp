/*
 * Checks what becomes of callbacks, handles, event listeners and routines when the component
 * behind them is destroyed. Destroy only marks the end: the object stays usable until the frame is
 * over, and after that owned callbacks turn empty and handles throw when used. Free callbacks
 * belong to nobody and run on.
 */
#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Dialog final : Component {
  int refreshed = 0;
  void Refresh() { ++refreshed; }
};

class Lifetimes : public GameTest {
 protected:
  Dialog& OpenDialog() { return Stage::Get().root().AddChild("Dialog").Add<Dialog>(); }
};

}  // namespace

TEST_F(Lifetimes, AnOwnedCallbackWorksUntilTheFrameOfItsOwnersEnd) {
  Dialog& dialog = OpenDialog();
  const Action<> refresh = dialog.Owned(&Dialog::Refresh);
  const Ref<Dialog> handle = dialog;
  dialog.node().Destroy();
  // Runs between Destroy and the end of the frame, when the owner still exists.
  refresh();
  EXPECT_EQ(handle->refreshed, 1) << "a close callback may still use the dialog that it closed";

  Step();
  EXPECT_FALSE(refresh) << "it is dropped with its owner";
  refresh();
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Refresh(), DeadRefError);
}

TEST_F(Lifetimes, AFreeCallbackRunsOnAndMeetsADeadHandleSafely) {
  const Ref<Dialog> dialog = OpenDialog();
  std::vector<std::string> steps;
  Tween::Delay(0.1, [&steps, dialog] {
    steps.push_back("next level");
    if (!dialog) steps.push_back("the dialog has gone");
  });
  // Uses the handle without asking first, unlike the delay above, so this is the one that throws.
  Tween::Delay(0.1, [dialog] { dialog->Refresh(); });
  dialog->node().Destroy();
  Wait(0.2);
  EXPECT_THAT(steps, ElementsAre("next level", "the dialog has gone"));
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("use of a dead"), HasSubstr("Dialog"))))
      << "using the dead handle throws, and the throw is recorded where the tween was run";
}

TEST_F(Lifetimes, AnEventSurvivesChangesMadeByItsListeners) {
  Event<int> event;
  std::vector<std::string> calls;
  // Set only after the first listener exists. That listener captures it by reference and so sees
  // the real id when the event fires.
  int second = 0;
  event.Add([&](int value) {
    calls.push_back("first " + std::to_string(value));
    event.Remove(second);
    // Each call adds another listener. event(2) runs the one added by event(1), but not the one it
    // adds itself.
    event.Add([&](int later) { calls.push_back("added " + std::to_string(later)); });
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event(1);
  EXPECT_THAT(calls, ElementsAre("first 1")) << "one removed during the call no longer runs";
  event(2);
  EXPECT_THAT(calls, ElementsAre("first 1", "first 2", "added 2"))
      << "one added during a call waits for the next";
}

TEST_F(Lifetimes, AnEventSkipsListenersWhoseOwnerHasGone) {
  Event<> event;
  Dialog& dialog = OpenDialog();
  event.Add(dialog.Owned(&Dialog::Refresh));
  int freeCalls = 0;
  event.Add([&] { ++freeCalls; });
  dialog.node().Destroy();
  Step();
  event();
  EXPECT_EQ(freeCalls, 1);
}

TEST_F(Lifetimes, ARoutineEndsWithItsOwner) {
  Dialog& dialog = OpenDialog();
  int ticks = 0;
  dialog.After(0.1, [&] { ++ticks; });
  // A routine that ran on would show in ticks: 1 for the first, 10 for this one, 11 for both.
  dialog.After(0.1, [&ticks, owner = Ref<Dialog>(dialog)] {
    ticks += 10;
    owner->node().Destroy();
  });
  Wait(0.05);
  dialog.node().Destroy();
  Wait(0.2);
  EXPECT_EQ(ticks, 0);
}

/*
 * Plays clips from a small template and compares the log of start, cue and finish events with the
 * expected order. The game may wait for a finish event, so the tests also demand it when the node
 * is hidden, when tweens are paused and when the clip does not exist.
 */
#include "engine/motion/animator.h"

#include "engine/motion/tween.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kChest = R"({
  "Animator": {"clips": {
    "open": {"length": 0.5, "events": [[0.25, "lid"]], "Lid:rotation": [[0, 0], [0.5, -40]]},
    "shine": {"loop": true, "length": 0.2, "Lid:alpha": [[0, 1], [0.1, 0.5], [0.2, 1]]}
  }},
  "children": {"Lid": {}}
})";

class Animators : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    animator = &Build(kChest).Require<Animator>();
    animator->onStart.Add([this](std::string clip) { events.push_back("start " + clip); });
    animator->onFrame.Add([this](std::string cue) { events.push_back("cue " + cue); });
    animator->onFinish.Add([this](std::string clip) { events.push_back("finish " + clip); });
  }

  Animator* animator = nullptr;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(Animators, PlayTheirEventsInOrderAndQueueTheNext) {
  animator->Play("open");
  // Wrap::Once overrides the loop flag that shine carries in the template. The two clips take 0.5
  // and 0.2 seconds, so both have ended by 0.7, inside the wait.
  animator->Queue("shine", Animator::Wrap::Once);
  Wait(0.8);
  EXPECT_THAT(events,
              ElementsAre("start open", "cue lid", "finish open", "start shine", "finish shine"));
  EXPECT_FLOAT_EQ(animator->node().At("Lid").rotation, -40);
}

TEST_F(Animators, FinishEvenWhenHiddenPausedOrMissing) {
  animator->node().SetActive(false);
  animator->Play("open");
  // The handles are never played again, so the clip has to end while the paused tweens stay held.
  const std::vector<Tween> paused = Tween::PauseAll();
  Wait(0.6);
  EXPECT_THAT(events, ElementsAre("start open", "cue lid", "finish open"))
      << "the game waits for this event, so it comes";

  animator->node().SetActive(true);
  animator->Play("fly away");
  Wait(0.1);
  EXPECT_THAT(events.back(), "finish fly away");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no clip fly away")));
}

TEST_F(Animators, ALoopFinishesEachLapUntilStopped) {
  animator->Play("shine");
  // Laps of 0.2 seconds end at 0.2 and 0.4, which makes two finishes.
  Wait(0.5);
  EXPECT_EQ(std::count(events.begin(), events.end(), "finish shine"), 2);
  animator->Stop();
  Wait(0.5);
  EXPECT_EQ(std::count(events.begin(), events.end(), "finish shine"), 2);
}

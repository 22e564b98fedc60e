/*
 * Checks when clip callbacks run and how long particle effects last. Each clip test plays one of
 * two small clips on a fresh node, lets game time pass and compares the list of recorded calls, so
 * both number and order count. The effect test needs no waiting, as it reads durations from the
 * emitters' settings.
 */
#include "framework/anim/animation_control.h"

#include "engine/motion/emitter.h"
#include "framework/anim/particle_system.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

constexpr const char* kClips = R"({
  "Animator": {"clips": {
    "hammer": {"length": 0.5, "events": [[0.2, "hit"]], "y": [[0, 0], [0.5, 10]]},
    "spin": {"length": 0.3, "loop": true, "rotation": [[0, 0], [0.3, 90]]}
  }},
  "AnimationControl": {}
})";

class ClipWrappers : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    control = Build(kClips).Get<AnimationControl>();
  }
  // The name passed in is the event's for a frame event and the clip's for a finish.
  Action<std::string> Record(const std::string& tag) {
    return [this, tag](const std::string& name) { heard.push_back(tag + ":" + name); };
  }

  Ref<AnimationControl> control;
  std::vector<std::string> heard;
};

TEST_F(ClipWrappers, AOneShotCallbackRunsOnce) {
  control->Play("hammer", Record("once"));
  control->SetEventFrameOnce(Record("frame"));
  Wait(0.6);
  // This run passes the event at 0.2 and the end at 0.5 again, so a callback still set would be
  // heard twice.
  control->Play("hammer");
  Wait(0.6);
  EXPECT_THAT(heard, ElementsAre("frame:hit", "once:hammer"));
}

TEST_F(ClipWrappers, AOneShotCallbackMayChainTheNextClip) {
  // The new callback is set while the old one runs, so clearing the old one must not remove it.
  // Two clips of 0.5 fit into the 1.2 seconds.
  control->PlayOnce("hammer",
                    [this](const std::string&) { control->PlayOnce("hammer", Record("second")); });
  Wait(1.2);
  EXPECT_THAT(heard, ElementsAre("second:hammer"));
}

TEST_F(ClipWrappers, LoopsFinishEveryLap) {
  control->SetEventFinish(Record("always"));
  control->PlayLoop("spin", Record("once"));
  // Laps end at 0.3, 0.6 and 0.9, so three fit.
  Wait(0.95);
  EXPECT_THAT(heard, ElementsAre("once:spin", "always:spin", "always:spin", "always:spin"));
}

TEST_F(ClipWrappers, StandingOnTheLastFrameCallsNothing) {
  control->SetEventFinish(Record("always"));
  control->StopToFinish("hammer");
  Wait(0.6);
  EXPECT_TRUE(heard.empty());
  EXPECT_NEAR(control->node().anchoredPosition.y, 10, 0.01);
}

TEST_F(ClipWrappers, ParticleEffectsLastAsLongAsTheirLongestEmitter) {
  Node& effect =
      Build(R"({"Emitter": {"delay": 0.5, "lifetime": [1, 1.2], "duration": 1, "rate": 5},
                           "children": {"Loop": {"Emitter": {"loop": true}}}})");
  const Emitter& emitter = *effect.Get<Emitter>();
  // The 0.5 delay and the longest lifetime, 1.2, make 1.7; the duration of 1 is not added.
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetDuration(emitter, false), 1.7f);
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetParticleDuration(effect, true, false, false), 1.7f);
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetDuration(*effect.At("Loop").Get<Emitter>(), false), -1);
  effect.Get<Emitter>()->emitting = false;
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetDuration(emitter, false), 0);
}

}  // namespace

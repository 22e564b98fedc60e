/*
 * Covers the tween system: when tweens begin and end, how handles, ids and targets control them,
 * and how sequences, loops, relative moves and shaped paths behave. Most tests drive the stage
 * with time steps of their own and compare either a list of notes left by callbacks or a node's
 * position. A tween begins at the update after its creation, which is why values are read only
 * after an Advance. Ownership matters too: tweens end with their node, and free callbacks do not.
 */
#include "engine/motion/tween.h"

#include "engine/motion/routine.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Tweens : public GameTest {
 protected:
  // Runs one update of the given length, so a test can land exactly on an end or jump past
  // several.
  void Advance(double seconds) { Stage::Get().Update(seconds); }
  Node& NewNode(const std::string& name = "Node") { return Stage::Get().root().AddChild(name); }
  Action<> Note(std::string what) {
    // Copies the text, because the callback runs long after this call has returned.
    return [this, what] { notes.push_back(what); };
  }

  std::vector<std::string> notes;
};

/// A component whose callbacks end with it.
struct Listener final : Component {};

}  // namespace

TEST_F(Tweens, BeginAtTheNextUpdateAndReadTheirStartThen) {
  Node& node = NewNode();
  Tween::Delay(0, Note("empty delay"));
  const Tween move = Tween::LocalMove(node, {100, 0}, 1).SetEase(Ease::Linear);
  EXPECT_THAT(notes, IsEmpty()) << "not even a tween of length 0 runs inside its creation";
  // Moved after the tween was made but before it begins. Halfway from 50 to 100 is 75; a start
  // read at creation would have given 50.
  node.SetLocalPosition({50, 0});
  Advance(0.5);
  EXPECT_THAT(notes, ElementsAre("empty delay"));
  EXPECT_FLOAT_EQ(node.localPosition().x, 75) << "it starts from where the node was when it began";
  Advance(0.5);
  EXPECT_FLOAT_EQ(node.localPosition().x, 100);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, CompleteInCreationOrderAndThoseMadeInACallbackWait) {
  Tween::Delay(0.3, Note("long"));
  Tween::Delay(0.1, [this] {
    notes.push_back("short");
    Tween::Delay(0, Note("made in a callback"));
  });
  // One long update passes both ends. The notes follow the order of creation, although the short
  // delay was due first.
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("long", "short"));
  Advance(0.01);
  EXPECT_THAT(notes, ElementsAre("long", "short", "made in a callback"));
}

TEST_F(Tweens, DefaultToQuadraticOutAndLastForWeeks) {
  double value = -1;
  Tween::Value(0, 1, 1, [&](double v) { value = v; });
  Advance(0.5);
  // Quadratic out is 1 - (1 - t)^2, so half the time gives 1 - 0.25 = 0.75.
  EXPECT_DOUBLE_EQ(value, 0.75);

  const double threeWeeks = 21 * 86400.0;
  const Tween countdown = Tween::Delay(threeWeeks, Note("done"));
  // A thousand steps of about 1814 seconds stop one second short. The elapsed time has to be kept
  // as a double for this, as a float near 1.8 million moves in steps of 0.125.
  for (int i = 0; i < 1000; ++i) Advance((threeWeeks - 1) / 1000);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_NEAR(countdown.Elapsed(), threeWeeks - 1, 1e-6);
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Tweens, AreKilledPausedAndPlayedByHandleIdAndTarget) {
  Node& a = NewNode("A");
  Node& b = NewNode("B");
  const Tween byHandle = Tween::Delay(1, Note("handle"));
  Tween::Delay(1, Note("id")).SetId("timer");
  Tween::Scale(a, 2, 1).OnComplete(Note("a"));
  Tween::Scale(b, 2, 1).OnComplete(Note("b"));

  byHandle.Pause();
  Tween::PauseId("timer");
  // Without completion, so neither the callback nor any change of scale may follow.
  Tween::KillTarget(a);
  Advance(2);
  EXPECT_THAT(notes, ElementsAre("b"));
  EXPECT_EQ(a.scale.x, 1);

  byHandle.Play();
  Tween::PlayId("timer");
  Advance(0.5);
  // The delay is only half over here, so its note can come only from the completion asked for by
  // the second argument.
  Tween::KillId("timer", true);
  EXPECT_THAT(notes, ElementsAre("b", "id")) << "killing with completion runs the callback";
  // The handle's delay had 0.5 seconds left and ends within this step.
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("b", "id", "handle"));
}

TEST_F(Tweens, CompleteAndRestartByHandle) {
  Node& node = NewNode();
  // KeepAlive is what lets Restart work after the end; an ordinary tween is no longer active by
  // then.
  const Tween grow = Tween::Scale(node, 3, 1).KeepAlive().OnComplete(Note("grown"));
  Advance(0.1);
  grow.Complete();
  EXPECT_EQ(node.scale, Vec2(3, 3));
  EXPECT_THAT(notes, ElementsAre("grown"));
  // Put back by hand, so that a Restart that did nothing would fail the check below.
  node.scale = {1, 1};
  grow.Restart();
  Advance(1);
  EXPECT_EQ(node.scale, Vec2(3, 3)) << "a kept tween runs again, to the same end";
  EXPECT_THAT(notes, ElementsAre("grown", "grown"));
}

TEST_F(Tweens, PauseAllHoldsOnlyWhatExistsAndRoutinesRunThroughIt) {
  Node& node = NewNode();
  Listener& listener = node.Add<Listener>();
  Tween::Delay(1, Note("old"));
  // Returns handles to the tweens it paused, which is how the old one is played again below
  // without touching anything else.
  const std::vector<Tween> paused = Tween::PauseAll();
  Tween::Delay(1, Note("new"));
  listener.After(1, Note("routine"));
  Advance(1);
  Advance(1);  // a routine's wait counts from the first frame after its start
  EXPECT_THAT(notes, ElementsAre("new", "routine"));
  for (const Tween& tween : paused) tween.Play();
  // The old delay was paused before its first update, so it still needs its full second.
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("new", "routine", "old"));
}

TEST_F(Tweens, SequencesLoopWithACallbackEachLap) {
  Node& node = NewNode();
  int laps = 0;
  // A lap lasts 1 second, because the joined scale of 0.5 runs inside the move. The appended
  // callback belongs to the lap and runs three times, while OnComplete runs once after the last.
  Tween::Sequence(node)
      .Append(Tween::LocalMoveX(node, 10, 1).SetEase(Ease::Linear))
      .Join(Tween::Scale(node, 2, 0.5))
      .AppendCallback(Note("end of lap"))
      .SetLoops(3)
      .OnLap([&] { ++laps; })
      .OnComplete(Note("done"));
  Advance(0.5);
  EXPECT_FLOAT_EQ(node.localPosition().x, 5);
  EXPECT_EQ(node.scale, Vec2(2, 2)) << "a joined part runs beside the one before";
  Advance(1);
  EXPECT_EQ(laps, 1);
  // This step goes from 1.5 to 3 seconds and crosses two lap ends. Both must be reported, not just
  // the last.
  Advance(1.5);
  EXPECT_EQ(laps, 3);
  EXPECT_THAT(notes, ElementsAre("end of lap", "end of lap", "end of lap", "done"));
}

TEST_F(Tweens, FromAndRelativeMoves) {
  Node& node = NewNode();
  node.SetLocalPosition({100, 0});
  // Relative makes the far end 100 + 40 = 140, and From runs the move backwards from there to 100,
  // passing 120 halfway.
  Tween::LocalMoveX(node, 40, 1).SetEase(Ease::Linear).SetRelative().From();
  EXPECT_FLOAT_EQ(node.localPosition().x, 140) << "a from-tween jumps to its start at once";
  Advance(0.5);
  EXPECT_FLOAT_EQ(node.localPosition().x, 120);
  Advance(0.5);
  EXPECT_FLOAT_EQ(node.localPosition().x, 100);
}

TEST_F(Tweens, EndWithTheirOwnerButAFreeCallbackRunsOn) {
  Node& node = NewNode();
  Listener& listener = node.Add<Listener>();
  Tween::Scale(node, 2, 1).OnComplete(Note("node tween"));
  // The middle one of three cases: a tween on the node, a callback owned by a component of that
  // node, and a callback that belongs to nobody.
  Tween::Delay(1, listener.Owned([this] { notes.push_back("owned"); }));
  Tween::Delay(1, Note("free"));
  node.Destroy();
  Advance(2);
  EXPECT_THAT(notes, ElementsAre("free"));
  // Nothing may linger in the runner, neither the finished tween nor those cut off with the node.
  EXPECT_EQ(Stage::Get().tweens().Count(), 0);
}

TEST_F(Tweens, ACallbackMayKillWhatRunsBesideIt) {
  // Declared empty so that the first callback can capture it by reference; the real tween is
  // assigned before any update runs.
  Tween second;
  Tween::Delay(0.5, [&] {
    notes.push_back("first");
    second.Kill();
  });
  second = Tween::Delay(0.5, Note("second"));
  Tween::Delay(0.5, Note("third"));
  // All three are due in this one update, so the kill has to take effect in the middle of the
  // pass.
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("first", "third"));
}

TEST_F(Tweens, ShapedMovesPassWhereTheyShouldAndEndExactly) {
  Node& jumper = NewNode("Jumper");
  Tween::LocalJump(jumper, {100, 0}, 30, 1, 1);
  Node& puncher = NewNode("Puncher");
  puncher.SetLocalPosition({10, 10});
  Tween::PunchPosition(puncher, {20, 0}, 1, 1);
  Node& straight = NewNode("Straight");
  // The path has two legs of 100 each, so half the time at an even pace ends at the corner (100,
  // 0).
  Tween::LocalPath(straight, {{100, 0}, {100, 100}}, 1, Tween::Curve::Straight)
      .SetEase(Ease::Linear);
  Node& curved = NewNode("Curved");
  Tween::LocalPath(curved, {{100, 0}, {100, 100}}, 1, Tween::Curve::CatmullRom);

  Advance(0.5);
  EXPECT_NEAR(jumper.localPosition().x, 50, 1e-3);
  EXPECT_NEAR(jumper.localPosition().y, 30, 1e-3) << "at the top of its arc";
  // The punch adds 20 / 2 = 10 to the resting place at 10.
  EXPECT_NEAR(puncher.localPosition().x, 20, 1e-3) << "half of the punch, half spent";
  EXPECT_NEAR((straight.localPosition() - Vec2(100, 0)).Length(), 0, 1e-3) << "at the corner";
  Advance(0.5);
  // Exact comparison from here on: whatever rounding happens on the way, a finished move must land
  // on its target, and a punch back where it began.
  EXPECT_EQ(jumper.localPosition(), Vec2(100, 0));
  EXPECT_EQ(puncher.localPosition(), Vec2(10, 10));
  EXPECT_EQ(straight.localPosition(), Vec2(100, 100));
  EXPECT_EQ(curved.localPosition(), Vec2(100, 100));
}

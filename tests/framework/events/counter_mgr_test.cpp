/*
 * Tests two helpers for ordering work: latches that run an action when their count of running
 * pieces returns to zero, and chains that run one step for each call of Next. Both are reached by
 * key through static functions, and an empty key at creation gets a generated one. The actions may
 * call back into the same latch or chain, so several tests fix when an entry is removed or a
 * cursor moves relative to the action.
 */
#include "framework/events/counter_mgr.h"

#include <gtest/gtest.h>

#include "framework/events/linear_trigger.h"

namespace {

TEST(CounterMgr, ReleasesOnceWhenTheLastPieceEnds) {
  int released = 0;
  // The first generated key is expected to be 1, so the test relies on a fresh key count. The
  // second latch adds 10 instead of 1, which shows whose action ran.
  EXPECT_EQ(CounterMgr::Create([&] { ++released; }, "", true), "1");
  EXPECT_EQ(CounterMgr::Create([&] { released += 10; }, "", true), "2");
  CounterMgr::Add();
  CounterMgr::Add("2");
  EXPECT_EQ(CounterMgr::Count("2"), 2) << "an empty key names the newest latch";
  EXPECT_FALSE(CounterMgr::Finish("2")) << "pieces are still running";
  CounterMgr::Del("2");
  EXPECT_EQ(released, 0);
  CounterMgr::Del("2");
  EXPECT_EQ(released, 10);
  EXPECT_EQ(CounterMgr::Count("2"), 0);
  CounterMgr::Del("2");
  EXPECT_EQ(released, 10) << "a removed latch is unknown";
}

TEST(CounterMgr, FinishRunsAtOnceWhenNothingWasStarted) {
  int released = 0;
  // The last argument decides whether a latch is removed once it has released; false keeps it for
  // another round.
  CounterMgr::Create([&] { ++released; }, "Move", false);
  EXPECT_TRUE(CounterMgr::Finish("Move"));
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(CounterMgr::Finish("Move")) << "a kept latch can release again";
  EXPECT_FALSE(CounterMgr::Finish("Unknown"));
}

TEST(CounterMgr, CountsBelowZeroWithoutReleasing) {
  int released = 0;
  CounterMgr::Create([&] { ++released; }, "Run", false);
  CounterMgr::Del("Run");
  EXPECT_EQ(CounterMgr::Count("Run"), -1);
  // The count goes from -1 to 0 and back to -1. Reaching zero by Add does not release, and neither
  // does a Del that goes below it.
  CounterMgr::Add("Run");
  CounterMgr::Del("Run");
  EXPECT_EQ(CounterMgr::Count("Run"), -1);
  EXPECT_EQ(released, 0);
}

TEST(CounterMgr, AnActionMayRecreateItsOwnKey) {
  // Del removes before it runs the action, so the new latch survives; Finish removes after.
  int second = 0;
  const auto again = [&] { CounterMgr::Create([&] { ++second; }, "Read", true); };
  CounterMgr::Create(again, "Read", true);
  CounterMgr::Add("Read");
  CounterMgr::Del("Read");
  // The latch finished here is the one made by the action, so its own action raises second to 1.
  EXPECT_TRUE(CounterMgr::Finish("Read"));
  EXPECT_EQ(second, 1);

  CounterMgr::Create(again, "Read", true);
  EXPECT_TRUE(CounterMgr::Finish("Read"));
  EXPECT_FALSE(CounterMgr::Finish("Read")) << "the latch made by the action went with it";
}

TEST(LinearTrigger, StepsRunOneAtATime) {
  std::string ran;
  LinearTriggerOne& chain = LinearTrigger::Create("Win");
  chain
      .Push([&] {
        ran += "a";
        LinearTrigger::Next("Win");
      })
      .Push([&] { ran += "b"; })
      .Push([&] { ran += "c"; });
  // One call yields two letters: the first step's own Next finds the cursor already past that step
  // and runs the second.
  LinearTrigger::Next("Win");
  EXPECT_EQ(ran, "ab") << "a step that calls Next at once runs the next one";
  // The cursor is at 2. With x in front the steps are x, a, b, c, so position 2 is b once more and
  // x never runs.
  chain.Prepend([&] { ran += "x"; });
  LinearTrigger::Next("Win");
  EXPECT_EQ(ran, "abb") << "the cursor stays where it was";
  LinearTrigger::Next("Win");
  LinearTrigger::Next("Win");
  EXPECT_EQ(ran, "abbc");
}

TEST(LinearTrigger, RecreatingKeepsTheCursorUntilInit) {
  std::string ran;
  LinearTrigger::Create("Map").Push([&] { ran += "a"; }).Push([&] { ran += "b"; });
  LinearTrigger::Next("Map");
  LinearTrigger::Next("Map");
  // Create empties the steps but leaves the cursor at 2, beyond the single new step, so Next runs
  // nothing until Init sets it back.
  LinearTriggerOne& again = LinearTrigger::Create("Map");
  again.Push([&] { ran += "c"; });
  LinearTrigger::Next("Map");
  EXPECT_EQ(ran, "ab");
  again.Init();
  LinearTrigger::Next("Map");
  EXPECT_EQ(ran, "abc");
}

TEST(LinearTrigger, AStepMayClearItsChain) {
  std::string ran;
  LinearTriggerOne& chain = LinearTrigger::Create();
  chain
      .Push([&] {
        ran += "a";
        LinearTrigger::Clear();
        LinearTrigger::Next();
      })
      .Push([&] { ran += "b"; });
  // The key is read before the first Next, because that step clears the chain that the reference
  // points to.
  EXPECT_EQ(chain.key, "1");
  LinearTrigger::Next();
  LinearTrigger::Next();
  EXPECT_EQ(ran, "a");
}

}  // namespace

/*
 * Plays the ready-made tweens on one node, or on flyers under the shared top root, and compares
 * positions, alpha, scale and callbacks at chosen times. Waits run slightly past a tween's end, so
 * that the last frame has certainly been applied. Checks in mid-flight use tolerances, since they
 * depend on where the frames fall.
 */
#include "framework/tweens/tween_mgr.h"

#include "engine/draw/text.h"
#include "engine/scene/group.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_bezier.h"
#include "framework/tweens/tween_counter.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class TweenPresets : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    // The expected positions below are all offsets from this start at (10, 20).
    node = Build(R"({"pos": [10, 20], "size": [100, 100]})");
  }
  int Flyers() { return static_cast<int>(SceneMgr::tfTopRoot->Children().size()); }

  Ref<Node> node;
};

TEST_F(TweenPresets, TheDialogEntranceAndExit) {
  // Starts above every position of the node, so the first update replaces it.
  float lowest = 1000;
  TweenMgr::DialogIn(node, {0, 20}).OnUpdate([&] {
    lowest = std::min(lowest, node->localPosition().y);
  });
  EXPECT_FALSE(node->group()->interactable);
  // The entrance starts 200 above its target, 20 + 200 = 220, and the exit ends there.
  EXPECT_EQ(node->localPosition(), Vec2(10, 220));
  Wait(0.34);
  EXPECT_NEAR(lowest, 10, 0.5) << "it overshoots";
  EXPECT_EQ(node->localPosition(), Vec2(10, 20));
  EXPECT_EQ(node->group()->alpha, 1);
  EXPECT_TRUE(node->group()->interactable);

  TweenMgr::DialogOut(node, {0, 20});
  Wait(0.35);
  EXPECT_EQ(node->localPosition(), Vec2(10, 220));
  EXPECT_EQ(node->group()->alpha, 0);
  // The exit gives input back although the node is now invisible.
  EXPECT_TRUE(node->group()->interactable);
}

TEST_F(TweenPresets, FadesWithMoves) {
  // With true the node jumps to 20 + 50 = 70 and returns to 20; with false it leaves 20 and stays
  // at 70.
  TweenMgr::FadeInMoveBy(node, {0, 50}, 0.2, true);
  Step();
  EXPECT_GT(node->localPosition().y, 55) << "from the offset back to where it was";
  Wait(0.25);
  EXPECT_EQ(node->localPosition(), Vec2(10, 20));
  EXPECT_EQ(node->group()->alpha, 1);
  TweenMgr::FadeInMoveBy(node, {0, 50}, 0.2, false);
  Wait(0.25);
  EXPECT_EQ(node->localPosition(), Vec2(10, 70));
}

TEST_F(TweenPresets, PulsesPassTheirOvershoots) {
  std::vector<float> seen;
  TweenMgr::ScaleMinToMax(node, 0, 1, 0.3).OnUpdate([&] { seen.push_back(node->scale.x); });
  // The whole pulse outlasts the 0.3 passed in: it still runs at 0.58 seconds and has ended by
  // 0.62.
  Wait(0.58);
  EXPECT_NE(node->scale, Vec2(1, 1));
  Wait(0.04);
  EXPECT_EQ(node->scale, Vec2(1, 1));
  EXPECT_NEAR(*std::max_element(seen.begin(), seen.end()), 1.1, 0.01);
  // Only the later half of the samples is searched, because the growth from 0 would otherwise be
  // the minimum.
  EXPECT_NEAR(*std::min_element(seen.begin() + seen.size() / 2, seen.end()), 0.95, 0.02);
  const Tween shrink = TweenMgr::ScaleMaxToMin(node, 1, 0, 0.2);
  // The settling adds 0.15 to the 0.2 given.
  EXPECT_DOUBLE_EQ(shrink.Duration(), 0.35);
  Wait(0.4);
  EXPECT_EQ(node->scale, Vec2(0, 0));
}

TEST_F(TweenPresets, CountingReportsEachNumberOnce) {
  std::vector<int> counted;
  TweenMgr::NumberTo(1, 5, 5, [&](int n) { counted.push_back(n); });
  Wait(1.1);
  // Equal ends still report their number, once.
  EXPECT_THAT(counted, ElementsAre(5));
  counted.clear();
  TweenMgr::NumberTo(2, 0, 3, [&](int n) { counted.push_back(n); });
  Wait(2.1);
  EXPECT_THAT(counted, ElementsAre(0, 1, 2, 3));

  // A countdown keeps an even pace: half its time has half its way.
  double shown = -1;
  // The double arguments choose the form that reports fractions.
  TweenMgr::NumberTo(12, 12.0, 0.0, [&](double value) { shown = value; });
  Wait(6);
  EXPECT_NEAR(shown, 6, 0.2);

  Node& label = Build(R"({"Text": {}})");
  TweenCounterExtensions::DOCounter(Ref(label.Get<Text>()), 0, 40, 1,
                                    [](int n) { return std::to_string(n) + " gold"; });
  Wait(1.1);
  EXPECT_EQ(label.Get<Text>()->text, "40 gold");
}

TEST_F(TweenPresets, DelayCallsCanBeCancelled) {
  int calls = 0;
  TweenMgr::DelayCall(0.5, [&] { ++calls; });
  // Had the killed call run, the sum would be 11.
  TweenMgr::DelayCall(0.5, [&] { calls += 10; }).Kill();
  Wait(0.6);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenPresets, FlyersLandOneByOne) {
  int landed = 0;
  // A count of 0 makes no flyer and never calls back, so the five landings all come from the next
  // call.
  TweenMgr::BezierFlyerH(Sprite(), 0.6f, {0, 0}, {50, 100}, {100, 0}, 0, {-100, 100}, 1, 0.02,
                         [&] { ++landed; });
  TweenMgr::BezierFlyerH(Sprite(), 0.6f, {0, 0}, {50, 100}, {100, 0}, 5, {-100, 100}, 1, 0.02,
                         [&] { ++landed; });
  Step();
  EXPECT_EQ(Flyers(), 5);
  Wait(0.9);
  EXPECT_EQ(landed, 0);
  Wait(0.8);
  EXPECT_EQ(landed, 5);
  EXPECT_EQ(Flyers(), 0);

  TweenMgr::DisperseAndFly(Sprite(), 1, 0.5f, 3, {0, 0}, {200, 200}, 0, 0.5);
  Step();
  EXPECT_EQ(Flyers(), 4);
  Wait(1.2);
  EXPECT_EQ(Flyers(), 0);
}

TEST_F(TweenPresets, CurvesOfThreeOrFourPoints) {
  // A curve cut into n pieces has n + 1 points, as both ends are included.
  EXPECT_EQ(TweenBezierExtensions::Creator(Vec2(), Vec2(1, 1), Vec2(2, 0), 1).size(), 2u);
  EXPECT_EQ(TweenBezierExtensions::Creator(Vec2(), Vec2(1, 1), Vec2(2, 0), 4).size(), 5u);
  TweenBezierExtensions::DOLocalBezier(node, 1, {{0, 0}, {50, 100}, {100, 0}});
  Wait(0.5);
  // Copied before the second curve moves the node. At half the curve y is 2 * 0.5 * 0.5 * 100 =
  // 50, its highest point.
  const Vec2 quadratic = node->localPosition();
  TweenBezierExtensions::DOLocalBezier(node, 1, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
  Wait(1.1);
  EXPECT_EQ(node->localPosition(), Vec2(100, 0));
  EXPECT_NEAR(quadratic.y, 50, 15) << "near the curve's middle";
}

}  // namespace

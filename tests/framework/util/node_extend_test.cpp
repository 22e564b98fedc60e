/*
 * Checks the helpers that change one property of a node, find and destroy descendants, and create
 * singletons, on small trees built from JSON. Expected values are chosen so that a helper touching
 * a neighbouring property would be noticed.
 */
#include "framework/util/node_extend.h"

#include "engine/draw/image.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/scenes/widget_base.h"
#include "framework/util/singleton.h"
#include "support/game_test.h"

namespace {

using Nodes = GameTest;

TEST_F(Nodes, OneValueAtATime) {
  Node& a = Build(R"({"size": [200, 50], "children": {"B": {"children": {"C": {"Image": {}}}}}})");
  Node& c = a.At("B/C");
  c.scale = {1, 3};
  // Starting from unequal axes shows that both are set.
  NodeExtend::SetScale(c, 2);
  EXPECT_EQ(c.scale, Vec2(2, 2));
  NodeExtend::SetWidth(a, 120);
  EXPECT_EQ(a.size(), Vec2(120, 50));
  EXPECT_TRUE(NodeExtend::GetFullName(c).ends_with("Test.B.C"));
  EXPECT_EQ(NodeExtend::FindC<Image>(a, "B/C"), c.Get<Image>());
  EXPECT_EQ(NodeExtend::FindC<Image>(a, "B/D"), nullptr);

  Graphic& graphic = *c.Get<Image>();
  const Color sea{0.2f, 0.4f, 0.6f, 1};
  graphic.color = sea;
  EXPECT_EQ(&NodeExtend::SetAlpha(graphic, 0), &graphic);
  EXPECT_EQ(graphic.color, sea.WithAlpha(0));

  a.At("B").rotation = 30;
  // The angle is meant in the world: under a parent turned by 30, the local rotation becomes 90 -
  // 30 = 60.
  NodeExtend::SetRotation(c, 90);
  EXPECT_EQ(c.rotation, 60);
}

TEST_F(Nodes, AnglesToAPoint) {
  Node& node = Build(R"({"pos": [0, 0]})");
  const Vec2 at = node.worldPosition();
  // Angles count from straight down (0) through right, up and left.
  EXPECT_FLOAT_EQ(NodeExtend::ToAngle(node, at + Vec2(10, 0)), 90);
  EXPECT_FLOAT_EQ(NodeExtend::ToAngle(node, at + Vec2(0, 10)), 180);
  EXPECT_FLOAT_EQ(NodeExtend::ToAngle(node, at + Vec2(-10, 0)), 270);
  // The slight step to the right keeps the angle just above 0, away from the seam where it would
  // jump to nearly 360.
  EXPECT_NEAR(NodeExtend::ToAngle(node, at + Vec2(0.001f, -10)), 0, 0.01);
}

TEST_F(Nodes, DestroyingTheChildrenStopsTheirTweens) {
  Node& parent = Build(R"({"children": {"A": {}, "B": {}}})");
  int completed = 0;
  // Tied to the child, the delay must end with it although its second has not passed.
  Tween::Delay(1, [&] { ++completed; }).SetTarget(parent.At("A"));
  NodeExtend::DestroysInChildren(parent);
  Wait(1.5);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(parent.childCount(), 0);
  // Without children the call does nothing, and the parent survives.
  NodeExtend::DestroysInChildren(parent);
  EXPECT_FALSE(parent.IsDestroyed());
}

TEST_F(Nodes, WidgetsFollowTheScreensFactors) {
  // Set before the build, since the widget takes its size from the factor: 200 * 0.9 = 180. The
  // height has no mode and stays.
  SceneMgr::scale.min = 0.9f;
  Node& node = Build(R"({"size": [200, 50], "WidgetBase": {"kSizeXMode": "ScaleMin"}})");
  EXPECT_EQ(node.size(), Vec2(180, 50));
}

struct Service {
  int calls = 0;
};

class Keeper final : public ComponentSingleton<Keeper> {};

TEST_F(Nodes, SingletonsAreMadeOnce) {
  Service& service = Singleton<Service>::I();
  EXPECT_EQ(&Singleton<Service>::I(), &service);
  service.calls = 5;
  Singleton<Service>::Destroy();
  // The count is 0 again because the next I() made a new object.
  EXPECT_EQ(Singleton<Service>::I().calls, 0);

  Keeper& keeper = Keeper::I();
  EXPECT_EQ(&Keeper::I(), &keeper);
  EXPECT_EQ(keeper.node().parent()->name, "SingletonRoot");
}

}  // namespace

/*
 * Pins down when the engine calls each component hook, from creation through enabling, start and
 * update to destruction. Probes placed in templates append a line per hook to one shared log, and
 * each test takes the log after a step and compares it whole, so a hook that is missing, extra or
 * out of order fails. The last tests cover a throwing hook, cloning and the per-type flags that
 * let empty hooks be skipped.
 */
#include "engine/draw/image.h"
#include "engine/motion/emitter.h"
#include "engine/scene/register.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "engine/widgets/layout.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Global because the probes are built from templates and hold no link to the fixture.
std::vector<std::string> g_hooks;

/// Writes each hook that runs as "label hook".
class HookProbe final : public Component {
 public:
  std::string label;
  Ref<Node> partner;
  /// Destroys this node from its own update hook.
  bool destroySelf = false;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate(float) override {
    Note("update");
    if (destroySelf) node().Destroy();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // The partner is set by the template before any hook may look at it.
  void Note(const char* hook) { g_hooks.push_back(label + " " + hook + (partner ? "+" : "")); }
};

class Hooks : public GameTest {
 protected:
  // Hands over the log and leaves it empty, so each check sees only what ran since the last one.
  std::vector<std::string> Take() { return std::exchange(g_hooks, {}); }
};

constexpr const char* kTree = R"({
  "HookProbe": {"label": "parent", "partner": "Child"},
  "children": {
    "Child": {"HookProbe": {"label": "child", "partner": ".."}},
    "Sleeper": {"active": false, "HookProbe": {"label": "sleeper"}}
  }
})";

}  // namespace

REGISTER_COMPONENT(HookProbe, engine::Component, label, partner, destroySelf);

TEST_F(Hooks, RunInTheirOrderFromCreationToDestruction) {
  Node& parent = Build(kTree);
  EXPECT_THAT(Take(),
              ElementsAre("parent create+", "parent enable+", "child create+", "child enable+"))
      << "created during instantiation, parent first, with the fields set; the inactive one waits";

  Step();
  // All starts come before the first update, so a component may count on its neighbours having
  // started.
  EXPECT_THAT(Take(),
              ElementsAre("parent start+", "child start+", "parent update+", "child update+"));

  // Create was put off while the node was inactive. It runs at once on activation, without waiting
  // for a Step.
  parent.At("Sleeper").SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("sleeper create", "sleeper enable"));
  parent.SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("parent disable+", "child disable+", "sleeper disable"));
  Step();
  EXPECT_THAT(Take(), IsEmpty()) << "an inactive subtree neither starts nor updates";
  parent.SetActive(true);
  // Drops what the reactivation logged, so that the empty log checked below speaks of Destroy
  // alone.
  Take();

  // Taken before the destruction because the plain reference must not be used once the frame has
  // ended, while a Ref can still be asked.
  Ref<Node> handle = parent;
  parent.Destroy();
  EXPECT_TRUE(handle) << "a destroyed node stays usable until the frame ends";
  EXPECT_EQ(handle->parent(), nullptr) << "but it has left the tree at once";
  EXPECT_THAT(Take(), IsEmpty());
  Step();
  // The plus signs on the destroy lines show that parent and child still reach each other while
  // their hooks run. The nodes are freed only after that.
  EXPECT_THAT(Take(), ElementsAre("parent disable+", "parent destroy+", "child disable+",
                                  "child destroy+", "sleeper disable", "sleeper destroy"));
  EXPECT_FALSE(handle);
  EXPECT_THROW(static_cast<void>(handle->name), DeadRefError);
}

TEST_F(Hooks, StartComesAfterTheOpenerAndBeforeTheFirstUpdate) {
  Node& node = Build(R"({"HookProbe": {"label": "opened"}})");
  // Create and enable have already logged the old label, so the new one in the start line proves
  // that start waited for the Step.
  node.Require<HookProbe>().label = "shown";  // what an opener does after instantiating
  Step();
  EXPECT_THAT(Take(), ElementsAre("opened create", "opened enable", "shown start", "shown update"));
}

TEST_F(Hooks, DisableRunsAtQuit) {
  Build(kTree);
  Step();
  Take();
  Stage::Get().Shutdown();
  EXPECT_THAT(Take(),
              ElementsAre("parent disable+", "parent destroy+", "child disable+", "child destroy+"))
      << "what was never created is not destroyed";
}

TEST_F(Hooks, ANodeMayDestroyItselfFromItsUpdate) {
  const Ref<Node> node = Build(R"({"HookProbe": {"label": "a", "destroySelf": true},
                         "children": {"B": {"HookProbe": {"label": "b"}}}})");
  Step();
  // Both starts run before a updates. There is no "b update", because b has left the tree by the
  // time its turn would come.
  EXPECT_THAT(Take(),
              ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start",
                          "a update", "a disable", "a destroy", "b disable", "b destroy"))
      << "its children leave with it at once";
  EXPECT_FALSE(node);
}

TEST_F(Hooks, AThrowingHookIsRecordedAndPlayGoesOn) {
  struct Faulty final : Component {
    void OnStart() override { throw std::runtime_error("broken"); }
  };
  Node& node = Stage::Get().root().AddChild("Faulty");
  node.Add<Faulty>();
  // Added after Faulty on the same node, so its update shows that the exception stopped neither
  // the node's other components nor the frame.
  node.Add<HookProbe>().label = "next";
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Faulty: broken")));
  EXPECT_THAT(Take(), testing::Contains("next update"));
}

TEST_F(Hooks, AClonePointsIntoItself) {
  Node& original = Build(kTree);
  // References inside the copied tree have to be bound again to the copy's own nodes. Copied as
  // they were, they would still lead into the original.
  Node& copy = Clone(original, Stage::Get().root());
  Take();
  EXPECT_EQ(copy.Require<HookProbe>().partner.get(), &copy.At("Child"));
  EXPECT_EQ(copy.At("Child").Require<HookProbe>().partner.get(), &copy);
  EXPECT_EQ(original.Require<HookProbe>().partner.get(), &original.At("Child"));
}

TEST_F(Hooks, OnlyTheUpdateAndLayoutHooksThatAClassKeepsEmptyAreSkipped) {
  const auto& image = ComponentType::Of(typeid(Image));
  EXPECT_FALSE(image.updates);
  EXPECT_FALSE(image.laysOut);
  EXPECT_TRUE(ComponentType::Of(typeid(Emitter)).updates) << "an override it hides is still seen";
  EXPECT_TRUE(ComponentType::Of(typeid(Layout)).laysOut);
  EXPECT_TRUE(ComponentType::Of(typeid(HookProbe)).updates);
}

/*
 * Runs the frame of the scene and ends the lives of its nodes. Update sends input, hooks, routines
 * and tweens through in a fixed order, then lays out and empties the graveyard. Components wait in
 * unstarted_ until they are live, and from there enter the update and layout lists. Those lists
 * hold plain pointers, so they are purged before destroyed nodes are freed.
 */
#include "engine/scene/stage.h"

#include "engine/input/input.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "platform/log.h"

namespace engine {
namespace {

// No phone is taller than 21:9.
constexpr float kMaxHeight = 1680;

Stage* g_stage = nullptr;

}  // namespace

Stage::Stage()
    : root_(std::make_unique<Node>("Stage")),
      input_(std::make_unique<Input>()),
      tweens_(std::make_unique<TweenRunner>()),
      routines_(std::make_unique<RoutineRunner>()) {
  g_stage = this;
  // The root has no parent to take this from. It is set before the overlay joins, so that the
  // overlay becomes live too.
  root_->live_ = true;
  overlay_ = &root_->AddChild("Overlay");
  overlay_->FillParent();
  SetPixelSize(kReferenceSize);
}

Stage::~Stage() {
  // The destruction hooks run while the routines, the tweens and Stage::Get still work.
  Shutdown();
  routines_.reset();
  tweens_.reset();
  g_stage = nullptr;
}

Stage& Stage::Get() {
  if (!g_stage) throw std::logic_error("there is no stage");
  return *g_stage;
}

void Stage::SetPixelSize(Vec2 pixels) {
  if (pixels.x < 1 || pixels.y < 1) return;
  // A window of 1080 by 2400 gives min(1.5, 1.875) = 1.5 and a height of 1600 units. One of 1920
  // by 1080 gives 0.84375 and 1280 units, leaving blank sides.
  const float density = std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
  root_->sizeDelta = {kReferenceSize.x, std::min(pixels.y / density, kMaxHeight)};
  // The origin lands in the middle of the window, and y is negated because pixels run downwards.
  worldToPixels_ = Affine::From(pixels / 2, 0, {density, -density});
}

bool Stage::Runs(const Object* owner) const {
  return !IsFrozen() || (owner && owner->SceneNode() && owner->SceneNode()->IsInside(*overlay_));
}

void Stage::Update(double deltaTime) {
  deltaTime_ = deltaTime;
  if (!IsFrozen()) time_ += deltaTime;
  overlay_->SetAsLastSibling();
  input_->Dispatch();
  RunStartHooks();
  // Nothing joins or leaves these lists while hooks other than the start hooks run.
  for (Component* component : updating_)
    if (component->running_ && component->IsLive() && Runs(component))
      platform::Guarded(component->node().name, [&] { component->OnUpdate(float(deltaTime)); });
  routines_->Update(deltaTime);
  tweens_->Update(deltaTime);
  // Starts what the updates, routines and tweens have just added, so that it takes part in this
  // frame's layout.
  RunStartHooks();
  // Children first, since a parent's layout depends on their sizes.
  for (auto it = layingOut_.rbegin(); it != layingOut_.rend(); ++it)
    if ((*it)->IsLive()) (*it)->RunHook(&Component::OnLayout);
  EmptyGraveyard();
  routines_->DropFinished();
  // Comes after the graveyard, where handles die, so a holder destroyed in this frame no longer
  // freezes the next.
  std::erase_if(freezers_, [](const AnyRef& holder) { return !holder; });
}

void Stage::RunStartHooks() {
  // The list grows while it is walked.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    // Stays in the list until its node becomes live.
    if (!unstarted_[i]->IsLive()) continue;
    // The slot is cleared before OnStart runs, so a component starts only once.
    Component& component = *std::exchange(unstarted_[i], nullptr);
    const ComponentType* type = ComponentType::Find(typeid(component));
    // A class that was not registered may have either hook, so it goes into both lists.
    if (!type || type->updates) updating_.push_back(&component);
    if (!type || type->laysOut) layingOut_.push_back(&component);
    component.RunHook(&Component::OnStart);
  }
  std::erase(unstarted_, nullptr);
}

void Stage::EmptyGraveyard() {
  if (graveyard_.empty()) return;
  // Hooks may destroy more. All of them run before any handle dies.
  for (size_t i = 0; i < graveyard_.size(); ++i) {
    for (Component* component : graveyard_[i]->GetInChildren<Component>(true)) {
      // Only a component that was running gets OnDisable, and clearing the flag first keeps it
      // from running twice.
      if (std::exchange(component->running_, false)) component->RunHook(&Component::OnDisable);
      if (component->created_) component->RunHook(&Component::OnDestroy);
    }
  }
  const auto destroyed = [](const Component* component) { return component->IsDestroyed(); };
  std::erase_if(unstarted_, destroyed);
  std::erase_if(updating_, destroyed);
  std::erase_if(layingOut_, destroyed);
  graveyard_.clear();
}

void Stage::NotifyApplicationPause(bool paused) {
  if (paused) input_->CancelPointers();
  for (Component* component : root_->GetInChildren<Component>())
    if (component->IsLive())
      platform::Guarded(component->node().name, [&] { component->OnApplicationPause(paused); });
}

void Stage::Shutdown() {
  // The overlay itself stays, since overlay_ is used for as long as the stage exists.
  overlay_->DestroyChildren();
  for (Node* child : root_->Children())
    if (child != overlay_) child->Destroy();
  EmptyGraveyard();
}

std::vector<Node*> Stage::NodesAt(Vec2 world, std::string_view tag) {
  std::vector<Node*> found;
  root_->Walk([&](Node& node) {
    // The walk follows the drawing order, so inserting at the front puts the topmost node first.
    if (node.IsLive() && node.tag == tag && node.Contains(world))
      found.insert(found.begin(), &node);
  });
  return found;
}

int Stage::CountNodes() {
  int count = 0;
  root_->Walk([&](Node&) { ++count; });
  return count;
}

}  // namespace engine

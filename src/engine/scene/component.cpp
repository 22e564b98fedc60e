/*
 * Keeps a component's hooks in step with its node and its enabled flag, and hands its routines to
 * the stage's runner with the component as owner. Until the component has a node, SetEnabled only
 * stores the flag.
 */
#include "engine/scene/component.h"

#include "engine/motion/routine.h"
#include "engine/scene/stage.h"
#include "platform/log.h"

namespace engine {
namespace {

Routine CallAfter(double seconds, Action<> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) SyncHooks();
}

int Component::StartRoutine(Routine routine) {
  return Stage::Get().routines().Start(*this, std::move(routine));
}

int Component::After(double seconds, Action<> action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopRoutine(int id) { Stage::Get().routines().Stop(id); }
void Component::StopAllRoutines() { Stage::Get().routines().StopAllOf(*this); }

void Component::SyncHooks() {
  if (IsDestroyed()) return;
  if (!created_ && node_->IsLive()) {
    // Set before the hook runs, so that a nested call from OnCreate can't run it twice.
    created_ = true;
    Stage::Get().AwaitStart(*this);
    RunHook(&Component::OnCreate);
  }
  if (running_ == IsLive()) return;
  // Flipped first for the same reason: if OnEnable disables the component, the nested call finds
  // it running and runs OnDisable.
  running_ = !running_;
  RunHook(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    platform::RecordError(TypeName(typeid(*this)) + " on " + node_->Path() + ": " + error.what());
  }
}

}  // namespace engine

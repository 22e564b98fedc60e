/*
 * Runs coroutines in steps: Start takes one to its first wait, Update resumes those whose wait has
 * run out, and DropFinished destroys the ones that are over. Stopping only marks an entry, since a
 * routine may stop itself and its frame must not be destroyed while it runs.
 */
#include "engine/motion/routine.h"

#include "engine/scene/stage.h"
#include "platform/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() const {
  platform::Guarded("routine", [] { throw; });
}

int RoutineRunner::Start(AnyRef owner, Routine routine) {
  const int id = ++lastId_;
  entries_.push_back({id, owner, std::move(routine)});
  entries_.back().routine.handle_.resume();
  return id;
}

void RoutineRunner::Stop(int id) {
  for (Entry& entry : entries_)
    if (entry.id == id) entry.stopped = true;
}

void RoutineRunner::StopAllOf(const AnyRef& owner) {
  for (Entry& entry : entries_)
    if (entry.owner.Is(owner)) entry.stopped = true;
}

void RoutineRunner::Update(double deltaTime) {
  for (Entry& entry : entries_) {
    // Ids rise along the list, so this leaves routines started since the last DropFinished for a
    // later frame.
    if (entry.id > lastSettledId_) break;
    if (entry.IsOver()) continue;
    Wait& wait = entry.routine.handle_.promise().wait;
    if (!wait.realTime && !Stage::Get().Runs(entry.owner.object())) continue;
    wait.seconds -= deltaTime;
    if (wait.seconds < 1e-6) entry.routine.handle_.resume();
  }
}

void RoutineRunner::DropFinished() {
  entries_.remove_if([](const Entry& entry) { return entry.IsOver(); });
  lastSettledId_ = lastId_;
}

}  // namespace engine

#pragma once

#include <coroutine>
#include <list>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// What a routine can `co_await`. Every wait lasts at least until the next frame.
struct Wait {
  double seconds = 0;
  /// Goes on while the game is frozen.
  bool realTime = false;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().wait = *this;
  }
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {seconds}; }
inline Wait RealSeconds(double seconds) { return {seconds, true}; }

/// A function that waits between its steps; see Component::StartRoutine. Write it as a member
/// function that takes its parameters by value, never as a lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RoutineRunner;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class RoutineRunner {
 public:
  int Start(AnyRef owner, Routine routine);
  void Stop(int id);
  void StopAllOf(const AnyRef& owner);
  void Update(double deltaTime);
  void DropFinished();

 private:
  struct Entry {
    int id;
    AnyRef owner;
    Routine routine;
    bool stopped = false;

    bool IsOver() const { return stopped || owner.IsGone() || routine.handle_.done(); }
  };

  std::list<Entry> entries_;
  int lastId_ = 0;
  /// The newest routine that existed when the previous frame ended.
  int lastSettledId_ = 0;
};

}  // namespace engine

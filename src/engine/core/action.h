#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace engine {

/// A callable bound to an owner: once the owner is gone, calling it does nothing.
/// Components make these with `Owned(...)`.
template <class F>
struct OwnedCall {
  AnyRef owner;
  F call;

  template <class... Args>
  requires std::is_invocable_v<F&, Args...>
  void operator()(Args&&... args) {
    if (owner) call(std::forward<Args>(args)...);
  }
};

template <class F>
OwnedCall<F> OwnedBy(AnyRef owner, F call) {
  return {std::move(owner), std::move(call)};
}

/// A stored callback. It is *owned* when made from an OwnedCall and *free* otherwise; a free one
/// must capture only values and handles. The callable may take all of the arguments or none.
/// An empty action, like one whose owner is gone, is false and does nothing when called.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  template <class F>
  requires(!std::is_same_v<F, Action> &&
           (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>)) Action(F call) {
    if constexpr (requires { call.owner; }) owner_ = call.owner;
    if constexpr (std::is_invocable_v<F&, Args...>)
      call_ = std::move(call);
    else
      call_ = [call = std::move(call)](Args...) mutable { call(); };
  }

  explicit operator bool() const { return call_ && (!owner_.IsSet() || owner_); }
  const AnyRef& Owner() const { return owner_; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = call_;  // the callback may assign to this very action
    running(std::forward<Args>(args)...);
  }

 private:
  std::function<void(Args...)> call_;
  AnyRef owner_;
};

}  // namespace engine

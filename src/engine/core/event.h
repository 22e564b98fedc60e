#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/any_args.h"

namespace engine {

/// A component's member function that a template wired to an event by name.
struct WiredHandler {
  AnyRef target;
  void (*call)(Object& target, const AnyArgs& args);
};

/// A list of callbacks, called in order of addition after those that a template wired. One added
/// during a call waits for the next; one removed during a call no longer runs.
template <class... Args>
class Event {
 public:
  /// Returns the number by which the listener can be removed.
  int Add(Action<Args...> action) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.action; });
    listeners_.push_back({++lastId_, std::move(action)});
    return lastId_;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.id == id; });
  }
  /// Removes what code added.
  void Clear() { listeners_.clear(); }

  void operator()(Args... args) {
    const int newest = lastId_;
    for (const WiredHandler& handler : std::vector(wired))
      if (handler.target) handler.call(*handler.target.object(), AnyArgs{PackArg(args)...});
    for (int id = 0; const Listener* next = After(id);) {
      if ((id = next->id) > newest) break;
      next->action(args...);
    }
  }

  /// Unlike listeners added by code, these are carried over to a clone.
  std::vector<WiredHandler> wired;

 private:
  struct Listener {
    int id;
    Action<Args...> action;
  };

  const Listener* After(int id) const {
    for (const Listener& listener : listeners_)
      if (listener.id > id) return &listener;
    return nullptr;
  }

  std::vector<Listener> listeners_;
  int lastId_ = 0;
};

}  // namespace engine

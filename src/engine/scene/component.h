#pragma once

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace engine {

class Routine;
/// A component whose template fields or handlers are private says `friend Reflection;`.
struct Reflection;

/// Behaviour attached to a node, which owns it.
class Component : public Object {
 public:
  Node& node() const { return *node_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active all the way up.
  bool IsLive() const { return enabled_ && node_->IsLive(); }

  bool IsDestroyed() const final { return node_ && node_->IsDestroyed(); }
  const Node* SceneNode() const final { return node_; }

  /// Binds a callback to this component's life: the only way in which a stored callback may
  /// capture `this`.
  template <class F>
  OwnedCall<F> Owned(F call) {
    return {*this, std::move(call)};
  }
  /// The same for a member function: `Owned(&Dialog::Refresh)`.
  template <class R, class C, class... Params>
  auto Owned(R (C::*method)(Params...)) {
    return Owned([self = static_cast<C*>(this), method](Params... params) {
      (self->*method)(std::forward<Params>(params)...);
    });
  }

  /// Runs the routine up to its first wait and returns its number. It ends with this component.
  int StartRoutine(Routine routine);
  /// A delayed call that, unlike a tween, runs through pause-all. Returns its routine's number.
  int After(double seconds, Action<> action);
  void StopRoutine(int id);
  void StopAllRoutines();

 protected:
  /// When a template has been built. Throwing reports a fault with the file and the node's path.
  virtual void CheckTemplate() {}
  /// On first becoming active, parent first, with all template fields set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Later in the frame of its creation, before the first OnUpdate and before it is drawn.
  virtual void OnStart() {}
  virtual void OnUpdate([[maybe_unused]] float deltaTime) {}
  /// After everything that moves has moved.
  virtual void OnLayout() {}
  virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
  virtual void OnDisable() {}
  /// At the end of the frame in which its node was destroyed, if OnCreate ever ran.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Stage;
  friend class TemplateBuilder;
  friend Reflection;

  /// Runs whichever of OnCreate, OnEnable and OnDisable has become due.
  void SyncHooks();
  void RunHook(void (Component::*hook)());

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
};

}  // namespace engine

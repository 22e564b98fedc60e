#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Node;
class Object;

namespace detail {

/// What handles point at. It outlives its object for as long as any handle does.
struct Anchor {
  Object* object;
  int holders;
};

}  // namespace detail

/// Anything that can be held by a Ref and can own callbacks, tweens and routines.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// True from Destroy on. Handles stay usable until the end of that frame.
  virtual bool IsDestroyed() const { return false; }
  /// The node that this is, or is attached to.
  virtual const Node* SceneNode() const { return nullptr; }

 private:
  friend class AnyRef;

  detail::Anchor* anchor_;
};

class DeadRefError final : public std::logic_error {
 public:
  using logic_error::logic_error;
};

/// A weak handle to an object of any type.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(std::nullptr_t) {}
  AnyRef(const Object* object) : AnyRef(object ? object->anchor_ : nullptr) {}
  AnyRef(const Object& object) : AnyRef(&object) {}
  AnyRef(const AnyRef& other) : AnyRef(other.anchor_) {}
  AnyRef& operator=(const AnyRef& other);
  ~AnyRef();

  Object* object() const { return anchor_ ? anchor_->object : nullptr; }
  explicit operator bool() const { return object() != nullptr; }
  /// Whether it was given an object at all, alive or not.
  bool IsSet() const { return anchor_ != nullptr; }
  /// Whether it had an object that has been destroyed, even within this frame.
  bool IsGone() const { return anchor_ && (!anchor_->object || anchor_->object->IsDestroyed()); }
  bool Is(const AnyRef& other) const { return anchor_ == other.anchor_; }
  /// For loops over many handles: starts fetching what this one leads to, the object once the
  /// handle's own part has come.
  void Prefetch() const { __builtin_prefetch(anchor_); }
  void PrefetchObject() const {
    if (anchor_) __builtin_prefetch(anchor_->object);
  }

 protected:
  Object& Checked(const std::type_info& handleType) const;

 private:
  explicit AnyRef(detail::Anchor* anchor) : anchor_(anchor) {
    if (anchor_) ++anchor_->holders;
  }

  detail::Anchor* anchor_ = nullptr;
};

/// A checked weak handle: false once its object is gone, and using it then throws DeadRefError.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : AnyRef(object) {}
  Ref(T& object) : AnyRef(&object) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : AnyRef(other) {}

  T* get() const { return static_cast<T*>(object()); }
  T& operator*() const { return static_cast<T&>(Checked(typeid(T))); }
  T* operator->() const { return &**this; }
  bool operator==(const Ref& other) const { return object() == other.object(); }
};

/// "GameScene::SlotItem", for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Graphic;
class Group;

/// A rectangle in the scene tree, y up. It owns its children, which are drawn over it in order,
/// and its components. Its local space has the pivot at the origin.
class Node final : public Object {
  // What every frame reads of every node comes first, beside the geometry below, so that drawing
  // the tree touches few cache lines a node.
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Graphic* graphic_ = nullptr;
  Group* group_ = nullptr;
  bool active_ = true;
  bool live_ = false;
  bool destroyed_ = false;

 public:
  explicit Node(std::string nodeName);
  ~Node() override;

  /// Fractions of the parent's rectangle. Anchors that differ stretch the node along that axis.
  Vec2 anchorMin{0.5, 0.5};
  Vec2 anchorMax{0.5, 0.5};
  Vec2 pivot{0.5, 0.5};
  /// From the anchor to the pivot.
  Vec2 anchoredPosition;
  /// The size, beyond what the anchors span.
  Vec2 sizeDelta{100, 100};
  Vec2 scale{1, 1};
  /// Degrees, counter-clockwise.
  float rotation = 0;
  /// Cuts the drawing and the input of this subtree to the rectangle.
  bool clips = false;
  std::string name;
  /// What Stage::NodesAt finds it by.
  std::string tag;

  // The tree.
  Node* parent() const { return parent_; }
  /// A copy, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  Node& AddChild(std::string childName);
  /// Takes over a detached tree; its hooks run now if it becomes active.
  Node& Adopt(std::unique_ptr<Node> child);
  void SetParent(Node& newParent, bool keepWorldPosition);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  /// By names joined with "/"; ".." is the parent.
  Node* Find(std::string_view path);
  /// Like Find, for a node that must be there.
  Node& At(std::string_view path);
  /// The names from below the stage's root down to this node.
  std::string Path() const;
  bool IsInside(const Node& ancestor) const;
  /// Calls `visit(Node&)` on this node and all below it, parents first. It must not move them.
  template <class F>
  void Walk(F&& visit) {
    visit(*this);
    for (const auto& child : children_) child->Walk(visit);
  }

  /// Leaves the tree at once. Destruction hooks run and handles die at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const override { return destroyed_; }
  const Node* SceneNode() const override { return this; }

  bool active() const { return active_; }
  void SetActive(bool active);
  /// Active all the way up to the stage.
  bool IsLive() const { return live_; }

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& Attach(std::unique_ptr<Component> component);
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  /// Like Get, for a component that must be there.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(TypeName(typeid(T)));
    return *found;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// On this node and below it, parents first.
  template <class T>
  std::vector<T*> GetInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    for (const auto& child : children_)
      if (includeInactive || child->active_)
        for (T* found : child->GetInChildren<T>(includeInactive)) all.push_back(found);
    return all;
  }
  Graphic* graphic() const { return graphic_; }
  Group* group() const { return group_; }

  // Space.
  Vec2 size() const;
  /// The size that it has on screen whatever its anchors are.
  void SetSize(Vec2 newSize) { sizeDelta += newSize - size(); }
  /// Stretches it over its parent.
  void FillParent();
  Rect rect() const { return RectIn(ParentRect()); }
  Vec2 localPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorIn(ParentRect()); }
  Vec2 worldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  Affine WorldTransform() const;
  Rect WorldBounds() const { return WorldTransform().Bounds(rect()); }
  Vec2 ToWorld(Vec2 local) const { return WorldTransform() * local; }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse() * world; }
  bool Contains(Vec2 world) const;

  /// For passes down the tree, which already know the parent's rectangle.
  Rect RectIn(const Rect& parentRect) const {
    const Vec2 extent = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
    return {-(extent * pivot), extent - extent * pivot};
  }
  Affine TransformIn(const Rect& parentRect) const {
    return Affine::From(PositionIn(parentRect), rotation, scale);
  }

 private:
  friend class Stage;

  Rect ParentRect() const { return parent_ ? parent_->rect() : Rect(); }
  Vec2 AnchorIn(const Rect& parentRect) const {
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
  }
  Vec2 PositionIn(const Rect& parentRect) const { return AnchorIn(parentRect) + anchoredPosition; }
  std::unique_ptr<Node> Detach();
  void SyncActivity();
  void SpreadActivity(bool parentLive, std::vector<Component*>& affected);
  [[noreturn]] void ThrowMissing(std::string_view what) const;

  std::vector<std::unique_ptr<Component>> components_;
};

/// A parameter that takes a node however the caller holds it: the node, a component on it, or a
/// handle or pointer to either.
class AnyNode {
 public:
  AnyNode(Node& node) : node_(&node) {}
  AnyNode(const Component& component);
  template <class T>
  AnyNode(const Ref<T>& ref) : AnyNode(*ref) {}
  template <class T>
  AnyNode(T* object) : AnyNode(Ref<T>(object)) {}

  Node& operator*() const { return *node_; }
  Node* operator->() const { return node_; }

 private:
  Node* node_;
};

}  // namespace engine

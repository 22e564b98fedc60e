/*
 * Implements the scene tree: who owns a node, how it moves, how it is found by path, whether it is
 * live and where it lies. Adopt and Detach are the two steps from which adding, reparenting and
 * destroying are made. Liveness is spread down a subtree from its parent, and only then do the
 * components of the changed nodes sync their hooks. Destroy hands the node to the stage, which
 * frees it later in the frame. World geometry is not stored but worked out through the ancestors
 * on each call.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include "engine/draw/graphic.h"
#include "engine/scene/component.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"

namespace engine {

AnyNode::AnyNode(const Component& component) : node_(&component.node()) {}

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}
Node::~Node() = default;

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node& Node::AddChild(std::string childName) {
  return Adopt(std::make_unique<Node>(std::move(childName)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  // A child that joins a destroyed parent goes straight to the stage's graveyard. The returned
  // reference holds until that is emptied.
  if (destroyed_)
    adopted.Destroy();
  else
    adopted.SyncActivity();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  if (!parent_) throw std::logic_error("cannot move or destroy the root " + name);
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  // The slot being erased is already empty, since `self` took the node out of it.
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
  if (destroyed_) return;
  if (newParent.IsInside(*this)) throw std::logic_error("cannot move " + Path() + " into itself");
  // Everything here is read while the old parent is still in place. The anchors stay, so the size
  // is restated against the new parent: a width of 200 under anchors 0 to 1 in a parent 500 wide
  // gives a sizeDelta of 200 - 500 = -300.
  if (keepWorldPosition) {
    const Affine world = WorldTransform();
    const Affine local = newParent.WorldTransform().Inverse() * world;
    const Rect parentRect = newParent.rect();
    sizeDelta = size() - parentRect.size() * (anchorMax - anchorMin);
    anchoredPosition = local.origin - AnchorIn(parentRect);
    if (local.IsInvertible()) {
      // Keeping the sign of scale.x stops a mirrored node from coming out as a turned one. Shear
      // is lost, as a node can only hold a rotation and a scale.
      const Vec2 across = local.xAxis.Normalized() * (scale.x < 0 ? -1 : 1);
      rotation = std::atan2(across.y, across.x) / kRadiansPerDegree;
      scale = {across.Dot(local.xAxis), across.Cross(local.yAxis)};
    }
  }
  // The node ends up as the last child. It keeps its live flag on the way, so hooks are synced
  // only if the move changes it.
  newParent.Adopt(Detach());
}

int Node::SiblingIndex() const {
  int index = 0;
  while (parent_ && parent_->children_[index].get() != this) ++index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  // The clamp is what lets SetAsLastSibling pass a huge index.
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->childCount() - 1);
  // Only the nodes between the two places shift. Moving A to index 2 in A B C D rotates the first
  // three into B C A.
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else
    std::rotate(to, from, from + 1);
}

Node* Node::Find(std::string_view path) {
  if (path.empty() || path == ".") return this;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  if (first == "..") return parent_ ? parent_->Find(rest) : nullptr;
  // Only the first child of that name is followed, even if a later one of the same name holds the
  // rest of the path.
  for (const auto& child : children_)
    if (child->name == first) return child->Find(rest);
  return nullptr;
}

Node& Node::At(std::string_view path) {
  Node* found = Find(path);
  if (!found) ThrowMissing(path);
  return *found;
}

void Node::ThrowMissing(std::string_view what) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), what));
}

std::string Node::Path() const {
  // The stage's root is left out, so a node in the overlay starts with "Overlay/". In a detached
  // tree the path starts at its top.
  const bool top = !parent_ || parent_ == &Stage::Get().root();
  return top ? name : parent_->Path() + "/" + name;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void Node::Destroy() {
  if (destroyed_) return;
  // Detach throws for a root before anything is marked. The stage then owns the node, so the walk
  // below is on live memory.
  Stage::Get().Bury(Detach());
  Walk([](Node& node) {
    node.destroyed_ = true;
    node.live_ = false;
  });
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::SetActive(bool active) {
  // Without a parent only the flag changes; Adopt applies it later.
  if (std::exchange(active_, active) != active && parent_) SyncActivity();
}

void Node::SyncActivity() {
  // Hooks may change the tree, so the whole subtree is marked before any of them runs.
  std::vector<Component*> affected;
  SpreadActivity(parent_->live_, affected);
  for (Component* component : affected) component->SyncHooks();
}

void Node::SpreadActivity(bool parentLive, std::vector<Component*>& affected) {
  const bool live = parentLive && active_;
  // If this node's state stays the same, so does that of everything below it, and the walk can
  // stop.
  if (std::exchange(live_, live) == live) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(live, affected);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
    if (graphic_) throw std::logic_error(Path() + " already has a graphic");
    graphic_ = graphic;
  }
  if (auto* group = dynamic_cast<Group*>(component.get())) group_ = group;
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  attached.SyncHooks();
  return attached;
}

// With equal anchors the parent's size adds nothing, which saves the climb through the ancestors.
Vec2 Node::size() const { return anchorMin == anchorMax ? sizeDelta : rect().size(); }

void Node::FillParent() {
  anchorMin = anchoredPosition = sizeDelta = {0, 0};
  anchorMax = {1, 1};
}

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Affine Node::WorldTransform() const {
  const Affine local = TransformIn(ParentRect());
  return parent_ ? parent_->WorldTransform() * local : local;
}

bool Node::Contains(Vec2 world) const {
  // A node scaled to zero has no inverse transform, and so contains no point.
  return WorldTransform().IsInvertible() && rect().Contains(ToLocal(world));
}

}  // namespace engine

/*
 * Turns queued window events into calls on the touchables under the pointers. Dispatch resets the
 * state of the last batch and passes the events to Handle, which converts positions to world
 * units. Press records a contact with the press and drag targets that HitTest found; Move and
 * Release work from that record, so a drag goes on when the pointer leaves its target. Handlers
 * may change the contacts, so a contact's state is updated before Send calls them.
 */
#include "engine/input/input.h"

#include "engine/draw/graphic.h"
#include "engine/scene/group.h"
#include "engine/scene/register.h"
#include "engine/scene/stage.h"
#include "platform/log.h"

namespace engine {
namespace {

using Type = platform::WindowEvent::Type;

constexpr float kDragThreshold = 14;

bool StopsPointer(const Node& node, const Rect& rect, Vec2 local) {
  const Graphic* graphic = node.graphic();
  if (graphic && graphic->blocksPointer && graphic->enabled() && rect.Contains(local)) return true;
  const auto* touchable = node.Get<Touchable>();
  return touchable && touchable->enabled() && touchable->catchesPointer &&
         rect.Grown(touchable->hitPadding).Contains(local);
}

// Children are asked before their parent, and the last child first. Unless the parent clips, a
// child outside its rectangle can still be hit. A transform without an inverse, such as a scale of
// zero, hides the whole subtree from pointers.
Node* TopmostAt(Node& node, const Rect& parentRect, Vec2 inParent, GroupState above) {
  const Affine transform = node.TransformIn(parentRect);
  if (!node.active() || !transform.IsInvertible()) return nullptr;
  const Rect rect = node.RectIn(parentRect);
  const Vec2 local = transform.Inverse() * inParent;
  if (node.clips && !rect.Contains(local)) return nullptr;
  const GroupState state = above.Below(node);
  for (int i = node.childCount() - 1; i >= 0; --i)
    if (Node* hit = TopmostAt(node.Child(i), rect, local, state)) return hit;
  return state.blocksPointer && StopsPointer(node, rect, local) ? &node : nullptr;
}

void Send(const Ref<Touchable>& target, void (Touchable::*event)(const Pointer&), Pointer pointer) {
  if (!target || target->IsDestroyed()) return;
  platform::Guarded(target->node().Path(), [&] { (*target.*event)(pointer); });
}

}  // namespace

Input& Input::Get() { return Stage::Get().input(); }

Input::Hit Input::HitTest(Vec2 world) const {
  Node& root = Stage::Get().root();
  Hit hit{root.Contains(world) ? TopmostAt(root, {}, world, {}) : nullptr};
  // Press and drag are looked up separately, so a button in a scrolling list can take the press
  // while the list takes the drag. The walk up stops at the first node that is not interactable.
  for (Node* node = hit.node; node && GroupState::Of(*node).interactable; node = node->parent()) {
    for (const auto& component : node->components()) {
      auto* touchable = dynamic_cast<Touchable*>(component.get());
      if (!touchable || !touchable->enabled()) continue;
      if (!hit.press && touchable->WantsPress()) hit.press = touchable;
      if (!hit.drag && touchable->WantsDrag()) hit.drag = touchable;
    }
  }
  return hit;
}

bool Input::KeyPressed(std::string_view name) const {
  return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

void Input::Dispatch() {
  backPressed_ = wentDown_ = wentUp_ = false;
  typed_.clear();
  keys_.clear();
  // The queue is taken out first, so what a handler adds to it waits for the next Dispatch.
  for (const platform::WindowEvent& event : std::exchange(queue_, {})) Handle(event);
}

void Input::Handle(const platform::WindowEvent& event) {
  const Vec2 position = Stage::Get().worldToPixels().Inverse() * Vec2(event.x, event.y);
  switch (event.type) {
    case Type::PointerDown: return Press(event.pointer, position);
    case Type::PointerMove:
    case Type::PointerUp:
      // The final position counts before the release. Release finds the contact again by id,
      // because handlers called from Move may have ended it.
      if (Contact* contact = FindContact(event.pointer)) Move(*contact, position);
      if (event.type == Type::PointerUp) Release(event.pointer, false);
      return;
    case Type::Wheel:
      if (Touchable* target = HitTest(position).drag)
        platform::Guarded("wheel", [&] { target->OnWheel(event.wheel); });
      return;
    case Type::Back: backPressed_ = true; return;
    case Type::Key: return keys_.push_back(event.text);
    case Type::Text:
    case Type::Backspace:
    case Type::Enter: return typed_.push_back(event);
    default: return;
  }
}

Input::Contact* Input::FindContact(int id) {
  for (Contact& contact : contacts_)
    if (contact.pointer.id == id) return &contact;
  return nullptr;
}

void Input::Press(int id, Vec2 position) {
  // A contact still held under this id is cancelled first, so ids in contacts_ stay unique.
  Release(id, true);
  if (contacts_.empty()) {
    pointerPosition_ = position;
    wentDown_ = true;
  }
  const Hit hit = HitTest(position);
  if (focus.object() != hit.press) focus = nullptr;
  const Pointer pointer{id, position, position, {}};
  contacts_.push_back({pointer, hit.press, hit.drag});
  Send(hit.press, &Touchable::OnPointerDown, pointer);
}

void Input::Move(Contact& contact, Vec2 position) {
  if (&contact == &contacts_.front()) pointerPosition_ = position;
  if (position == contact.pointer.position) return;
  contact.pointer.delta = position - contact.pointer.position;
  contact.pointer.position = position;
  const Contact before = contact;  // the handlers below may end it
  if (!before.drag) return;
  if (!before.dragging) {
    // A move by (8, 10) is 12.8 units and not yet a drag; one by (9, 12) is 15 and starts it.
    if ((position - before.pointer.pressPosition).Length() < kDragThreshold) return;
    contact.dragging = true;
    // A separate press target is cancelled and cleared, so it gets neither the up nor the click. A
    // component that takes both keeps the press.
    if (before.press != before.drag)
      Send(std::exchange(contact.press, nullptr), &Touchable::OnCancel, before.pointer);
    Send(before.drag, &Touchable::OnBeginDrag, before.pointer);
  }
  Send(before.drag, &Touchable::OnDrag, before.pointer);
}

void Input::Release(int id, bool cancelled) {
  const Contact* found = FindContact(id);
  if (!found) return;
  // The contact is copied and erased before anything is sent, since a handler that ends other
  // contacts would shift the vector.
  const Contact contact = *found;
  if (found == &contacts_.front()) wentUp_ = true;
  contacts_.erase(contacts_.begin() + (found - contacts_.data()));

  // Tested before OnPointerUp is sent, so a handler that moves or hides the node does not lose the
  // click.
  const bool click = !cancelled && !contact.dragging &&
                     HitTest(contact.pointer.position).press == contact.press.get();
  Send(contact.press, cancelled ? &Touchable::OnCancel : &Touchable::OnPointerUp, contact.pointer);
  if (click) Send(contact.press, &Touchable::OnPointerClick, contact.pointer);
  if (contact.dragging) Send(contact.drag, &Touchable::OnEndDrag, contact.pointer);
}

void Input::CancelPointers() {
  while (!contacts_.empty()) Release(contacts_.front().pointer.id, true);
}

}  // namespace engine

REGISTER_COMPONENT(engine::Touchable, engine::Component, hitPadding, catchesPointer);

/*
 * Moves a content node inside its view by drag, wheel, fling or direct call, and keeps a thumb in
 * step. Movement goes through MoveBy, which reports it by onScroll. ScrollTo stays within the
 * limits, while drags and flings may pass them; OnUpdate then springs the content back once the
 * drag has ended.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/register.h"

namespace engine {
namespace {

constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kWheelStep = 110;
constexpr float kRestSpeed = 8;
constexpr float kShortestThumb = 40;

}  // namespace

// Measured from the upper left corners of view and content, so it follows the content's real place
// and no second copy can drift. ScrollTo relies on MoveBy(d) raising it by d.
float ScrollView::Offset() const {
  const Rect view = node().rect();
  const Rect shown = content->rect();
  const Vec2 corner = content->localPosition() + Vec2(shown.min.x, shown.max.y);
  return Along(corner - Vec2(view.min.x, view.max.y));
}

float ScrollView::MaxOffset() const {
  const Vec2 extra = content->size() - node().size();
  return std::max(0.0f, horizontal ? extra.x : extra.y);
}

void ScrollView::MoveBy(float distance) {
  if (distance == 0) return;
  content->anchoredPosition += horizontal ? Vec2(-distance, 0) : Vec2(0, distance);
  onScroll();
}

// Clearing the velocity stops a running fling from carrying the content past the target.
void ScrollView::ScrollTo(float offset) {
  velocity_ = 0;
  MoveBy(std::clamp(offset, 0.0f, MaxOffset()) - Offset());
}

void ScrollView::CenterOn(AnyNode item) {
  ScrollTo(Offset() + Along(node().rect().center() - node().ToLocal(item->WorldBounds().center())));
}

void ScrollView::OnBeginDrag(const Pointer&) {
  dragging_ = true;
  velocity_ = dragged_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  // The pointer's movement is turned into the node's own axes, so a scaled or rotated view still
  // follows the finger.
  const float distance = Along(node().WorldTransform().Inverse().Direction(pointer.delta));
  dragged_ += distance;
  // Equal signs mean pulling further out, where 10 units move the content by 3; the way back is
  // not damped.
  MoveBy(Overshoot() * distance > 0 ? distance * 0.3f : distance);
}

void ScrollView::OnEndDrag(const Pointer&) { dragging_ = false; }

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * kWheelStep); }

void ScrollView::OnUpdate(float deltaTime) {
  // The drag speed below divides by deltaTime.
  if (deltaTime <= 0) return;
  if (dragging_) {
    // Takes all drag events since the last update together. A finger held still adds 0, so the
    // speed fades and a pause before release leaves little fling.
    velocity_ = Lerp(velocity_, std::exchange(dragged_, 0) / deltaTime, 0.4f);
    return;
  }
  const float overshoot = Overshoot();
  const bool outside = std::abs(overshoot) > 0.01f;
  // The exponential makes the slowing independent of the frame rate: two steps of 0.01 s brake as
  // much as one of 0.02 s.
  velocity_ *= std::exp(-(outside ? 2 * kSpring : kFriction) * deltaTime);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  // The last half unit is closed in one step, as the exponential pull alone would never quite
  // arrive.
  const float pull = std::abs(overshoot) < 0.5f ? 1 : 1 - std::exp(-kSpring * deltaTime);
  MoveBy(velocity_ * deltaTime - (outside ? overshoot * pull : 0));
}

void ScrollView::OnLayout() {
  if (!thumb) return;
  const float range = MaxOffset();
  thumb->SetActive(range > 0);
  if (range <= 0) return;
  const Rect track = thumb->parent()->rect();
  const float length = horizontal ? track.width() : track.height();
  const float view = horizontal ? node().size().x : node().size().y;
  // A track of 600, a view of 600 and a range of 1200 give 600 * 600 / 1800 = 200. The outer min
  // keeps the thumb inside a track shorter than kShortestThumb.
  const float size = std::min(length, std::max(kShortestThumb, length * view / (view + range)));
  // Runs from minus to plus half the free length, here -200 to 200; the clamp holds the thumb in
  // the track during overshoot.
  const float shift = (length - size) * (std::clamp(Offset() / range, 0.0f, 1.0f) - 0.5f);
  thumb->SetSize(horizontal ? Vec2(size, track.height()) : Vec2(track.width(), size));
  thumb->SetLocalPosition(track.center() + (horizontal ? Vec2(shift, 0) : Vec2(0, -shift)));
}

}  // namespace engine

REGISTER_COMPONENT(engine::ScrollView, engine::Touchable, content, thumb, horizontal, scrollable,
                   onScroll);

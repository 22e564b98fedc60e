/*
 * Turns the direction of a finished drag into a step of one page, then eases the container there
 * over the following updates. A new drag stops the easing.
 */
#include "framework/widgets/scroll_move_to_page.h"

#include "engine/draw/text.h"
#include "engine/scene/register.h"

void ScrollMoveToPage::OnBeginDrag(const Pointer& pointer) {
  downPos = pointer.position;
  _centering = false;
}

void ScrollMoveToPage::OnEndDrag(const Pointer& pointer) {
  upPos = pointer.position;
  // Dragging left goes forward. From the initial -1, a left swipe opens page 0, while a right one
  // gives -2 and is refused below.
  const int page = activeIndex + (downPos.x - upPos.x > 0 ? 1 : -1);
  const int pages = static_cast<int>(activeListItems.size());
  if (page < 0 || page >= pages || page == activeIndex) return;
  SelectedIndex = activeIndex = page;
  if (pageTex) pageTex->text = fmt::format("{}/{}", page + 1, pages);
  _targetPos = -activeListItems[page]->localPosition().x;
  _centering = true;
}

void ScrollMoveToPage::OnUpdate(float deltaTime) {
  if (!_centering || !_container) return;
  Vec2 at = _container->localPosition();
  // A 0.02 s frame covers a fifth of the remaining way. The cap at 1 keeps a long frame from
  // overshooting, and the snap below ends an approach that would otherwise only get nearer.
  at.x = Lerp(at.x, _targetPos, std::min(deltaTime * 10, 1.0f));
  if (std::abs(at.x - _targetPos) < 0.1f) {
    at.x = _targetPos;
    _centering = false;
  }
  _container->SetLocalPosition(at);
}

REGISTER_COMPONENT(ScrollMoveToPage, Touchable, _container, activeListItems, pageTex);

/*
 * Remembers the last position of each pressed pointer by id, and the number held picks the
 * gesture: one moves, two pinch. bMove records whether a drag happened since the press, which
 * decides if the last release is a click.
 */
#include "framework/widgets/mouse_touch_listening.h"

#include "engine/scene/register.h"
#include "framework/audio/audio_mgr.h"

void MouseTouchListening::OnPointerDown(const Pointer& pointer) {
  dictTouchs[pointer.id] = pointer.position;
  // A second finger starts a pinch, so it sends no press and leaves bMove as it was.
  if (dictTouchs.size() == 2) return;
  bMove = false;
  FunTouchOptDown(pointer.position);
}

void MouseTouchListening::OnDrag(const Pointer& pointer) {
  bMove = true;
  if (dictTouchs.size() == 1) {
    FunTouchOptMove(pointer.position - dictTouchs[pointer.id]);
    dictTouchs[pointer.id] = pointer.position;
  } else if (dictTouchs.size() == 2) {
    const Vec2 p = dictTouchs.begin()->second, q = std::next(dictTouchs.begin())->second;
    const Vec2 centre = p + (q - p) * 0.5f;
    const float before = (q - p).Length();
    dictTouchs[pointer.id] = pointer.position;
    const float after =
        (std::next(dictTouchs.begin())->second - dictTouchs.begin()->second).Length();
    // Negative when the fingers spread: from 100 apart to 120 sends -20. The centre is the one
    // from before this move.
    if (after != before) FunTouchOptScale(centre, before - after);
  }
}

void MouseTouchListening::OnPointerUp(const Pointer& pointer) {
  dictTouchs.erase(pointer.id);
  if (!dictTouchs.empty() || bMove) return;
  if (AudioMgr::Exists()) AudioMgr::I().PlaySound("button");
  FunTouchOptClick(pointer.position);
}

REGISTER_COMPONENT(MouseTouchListening, Touchable, FunTouchOptDown, FunTouchOptClick,
                   FunTouchOptMove, FunTouchOptScale);

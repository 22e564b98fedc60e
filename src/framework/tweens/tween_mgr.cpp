/*
 * Builds the shared presets by chaining basic tweens and returns them to the caller. The dialog
 * pair starts in LockedSequence and ends with Unlock, the fade-and-move presets all narrow down to
 * FadeMove, and FadeTo, DOWidth and DOHeight write one float of a node through Drive. The presets
 * for dialogs, scaling and MoveToOff put the node in its starting state at once, before the tween
 * runs; those built on Drive leave it alone until then.
 */
#include "framework/tweens/tween_mgr.h"

#include "engine/scene/group.h"
#include "framework/tweens/tween_counter.h"

namespace TweenMgr {
namespace {

constexpr float kDialogLift = 200;
// The dialog passes its resting place by this much: with orign.y at 0, DialogIn goes from 200 to
// -10 and then settles at 0.
constexpr float kDialogOvershoot = 10;

/// A sequence during which the dialog's content takes no taps.
Tween LockedSequence(AnyNode tf, float y, float alpha) {
  Group& group = tf->GetOrAdd<Group>();
  group.interactable = false;
  group.alpha = alpha;
  tf->SetLocalPosition({tf->localPosition().x, y});
  return Tween::Sequence(*tf);
}

// Needs the group that LockedSequence adds, so it must be evaluated after it; in the chains below
// the call on the left runs first. The lock is lifted by the last step, so the sequence has to run
// to its end.
Action<> Unlock(AnyNode tf) {
  return [group = Ref(tf->group())] { group->interactable = true; };
}

Tween FadeMove(AnyNode tf, Vec2 pos, bool b_from, double time, float f_alpha_s, float f_alpha_e,
               Tween sequence) {
  // Applied at once, even when the step is appended behind others in a given sequence.
  tf->GetOrAdd<Group>().alpha = f_alpha_s;
  // An inactive sequence, such as the default argument, is replaced by a new one on tf.
  if (!sequence.IsActive()) sequence = Tween::Sequence(*tf);
  const Tween move = Tween::LocalMove(tf, pos, time);
  return sequence.Append(b_from ? move.From() : move).Join(Tween::Fade(tf, f_alpha_e, time));
}

// The lambda keeps a reference to number, so number must live as long as owner, to which OwnedBy
// ties the writes.
Tween Drive(Node& owner, float& number, float start, float end, double time) {
  return Tween::Value(start, end, time,
                      OwnedBy(owner, [&number](double value) { number = float(value); }));
}

}  // namespace

Tween DialogIn(AnyNode tf, Vec2 orign) {
  return LockedSequence(tf, orign.y + kDialogLift, 0)
      .Append(Tween::Fade(tf, 1, 0.2))
      .Join(Tween::LocalMoveY(tf, orign.y - kDialogOvershoot, 0.2))
      .Append(Tween::LocalMoveY(tf, orign.y, 0.1))
      .AppendCallback(Unlock(tf));
}

Tween DialogOut(AnyNode tf, Vec2 orign) {
  return LockedSequence(tf, orign.y, 1)
      .Append(Tween::LocalMoveY(tf, orign.y - kDialogOvershoot, 0.1))
      .Append(Tween::Fade(tf, 0, 0.2))
      .Join(Tween::LocalMoveY(tf, orign.y + kDialogLift, 0.2))
      .AppendCallback(Unlock(tf));
}

Tween FadeInMoveTo(AnyNode tf, Vec2 pos, double time, bool b_from, Tween sequence) {
  return FadeMove(tf, pos, b_from, time, 0, 1, std::move(sequence));
}

Tween FadeInMoveBy(AnyNode tf, Vec2 off, double time, bool b_from, Tween sequence) {
  // The destination is fixed from the position at the time of the call, not when the step begins:
  // from (10, 0) with off (5, 0) it is (15, 0).
  return FadeInMoveTo(tf, tf->localPosition() + off, time, b_from, std::move(sequence));
}

Tween FadeOutMoveTo(AnyNode tf, Vec2 pos, double time, bool b_from, Tween sequence) {
  return FadeMove(tf, pos, b_from, time, 1, 0, std::move(sequence));
}

Tween FadeOutMoveBy(AnyNode tf, Vec2 off, double time, bool b_from, Tween sequence) {
  return FadeOutMoveTo(tf, tf->localPosition() + off, time, b_from, std::move(sequence));
}

Tween FadeTo(AnyNode self, float start, float end, double time) {
  return Drive(*self, self->GetOrAdd<Group>().alpha, start, end, time);
}

Tween ScaleMinToMax(AnyNode tf, float min, float max, double time) {
  tf->scale = {min, min};
  // With max at 1 the scale grows to 1.1, holds for 0.1 s, dips to 0.95 and settles at 1, taking
  // time + 0.3 s in all.
  return Tween::Sequence(*tf)
      .Append(Tween::Scale(tf, max + 0.1f, time))
      .AppendInterval(0.1)
      .Append(Tween::Scale(tf, max - 0.05f, 0.1))
      .Append(Tween::Scale(tf, max, 0.1));
}

Tween ScaleMaxToMin(AnyNode tf, float max, float min, double time) {
  tf->scale = {max, max};
  // Swells by 0.1 before shrinking, so the whole takes time + 0.15 s.
  return Tween::Sequence(*tf)
      .Append(Tween::Scale(tf, max + 0.1f, 0.05))
      .AppendInterval(0.1)
      .Append(Tween::Scale(tf, min, time));
}

Tween MoveToOff(AnyNode tf, Vec2 orign, Vec2 off, double time) {
  tf->SetLocalPosition(orign);
  return Tween::LocalMove(tf, orign + off, time);
}

Tween MoveByOff(AnyNode tf, Vec2 orign, Vec2 off, double time) {
  // Starts displaced and comes home: orign (0, 0) with off (0, 50) starts at (0, 50) and moves by
  // (0, -50).
  return MoveToOff(tf, orign + off, -off, time);
}

Tween DOWidth(AnyNode tf, float f_start, float f_end, double time) {
  return Drive(*tf, tf->sizeDelta.x, f_start, f_end, time);
}

Tween DOHeight(AnyNode tf, float f_start, float f_end, double time) {
  return Drive(*tf, tf->sizeDelta.y, f_start, f_end, time);
}

Tween DelayCall(double delay, Action<> callback) {
  return Tween::Delay(delay, std::move(callback));
}

// Counts and countdowns run at an even pace: a clock that slows towards its end would mislead.
Tween NumberTo(double delay, int nStart, int nEnd, Action<int> callback) {
  // EachWhole returns a new action around callback, so the owner is handed to the tween
  // explicitly. It is read here because callback is moved from on the next line.
  const AnyRef owner = callback.Owner();
  return Tween::Value(nStart, nEnd, delay, TweenCounterExtensions::EachWhole(std::move(callback)))
      .SetEase(Ease::Linear)
      .SetOwner(owner);
}

Tween NumberTo(double delay, double fStart, double fEnd, Action<double> callback) {
  return Tween::Value(fStart, fEnd, delay, std::move(callback)).SetEase(Ease::Linear);
}

}  // namespace TweenMgr

#pragma once

#include "engine/draw/sprite.h"
#include "framework/prelude.h"

/// The animations that all screens share. Times are seconds and positions are local. A preset
/// that takes a node ends with that node; one that takes only a callback ends with its owner.
namespace TweenMgr {

/// Drops in from 200 units above `orign` in 0.3 s, taking no taps meanwhile.
Tween DialogIn(AnyNode tf, Vec2 orign);
Tween DialogOut(AnyNode tf, Vec2 orign);

/// With `b_from` the move runs from the given place to the present one. A given sequence is
/// extended.
Tween FadeInMoveTo(AnyNode tf, Vec2 pos, double time, bool b_from = false, Tween sequence = {});
Tween FadeInMoveBy(AnyNode tf, Vec2 off, double time, bool b_from = false, Tween sequence = {});
Tween FadeOutMoveTo(AnyNode tf, Vec2 pos, double time, bool b_from = false, Tween sequence = {});
Tween FadeOutMoveBy(AnyNode tf, Vec2 off, double time, bool b_from = false, Tween sequence = {});
/// The group's alpha is not touched until the tween runs.
Tween FadeTo(AnyNode self, float start, float end, double time);

Tween ScaleMinToMax(AnyNode tf, float min, float max, double time);
Tween ScaleMaxToMin(AnyNode tf, float max, float min, double time);
Tween MoveToOff(AnyNode tf, Vec2 orign, Vec2 off, double time);
Tween MoveByOff(AnyNode tf, Vec2 orign, Vec2 off, double time);
Tween DOWidth(AnyNode tf, float f_start, float f_end, double time);
Tween DOHeight(AnyNode tf, float f_start, float f_end, double time);

Tween DelayCall(double delay, Action<> callback);
/// Counts over `delay` seconds and reports each whole number once.
Tween NumberTo(double delay, int nStart, int nEnd, Action<int> callback);
Tween NumberTo(double delay, double fStart, double fEnd, Action<double> callback);

}  // namespace TweenMgr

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

/// Copies of `cell` fly one by one, `interval` apart, from p1 to p3 along a curve through p2,
/// moved sideways by a random amount within `offh` and up within `offv`; each flight lasts
/// `fdelay` to `fdelay` + 0.5 s, and `callback` runs as each lands.
void BezierFlyer(AnyNode cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 offh, Vec2 offv,
                 double fdelay, double interval, Action<> callback);
void BezierFlyerH(AnyNode cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, double fdelay,
                  double interval, Action<> callback);
void BezierFlyerV(AnyNode cell, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off, double fdelay,
                  double interval, Action<> callback);
/// The same with icons of a sprite at a scale.
void BezierFlyerH(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                  double fdelay, double interval, Action<> callback);
void BezierFlyerV(const Sprite& sprite, float scale, Vec2 p1, Vec2 p2, Vec2 p3, int count, Vec2 off,
                  double fdelay, double interval, Action<> callback);
/// count + 1 icons burst around `start` by up to `dest`, then fly to `end` in `time`, growing or
/// shrinking from scale1 to scale2.
void DisperseAndFly(const Sprite& sprite, float scale1, float scale2, int count, Vec2 start,
                    Vec2 end, int dest, double time);
/// Fades in every animated node below it, each on its own.
void SkeletonFade(AnyNode tf, float alpha, double fdelay);

Tween DelayCall(double delay, Action<> callback);
/// Counts over `delay` seconds and reports each whole number once.
Tween NumberTo(double delay, int nStart, int nEnd, Action<int> callback);
Tween NumberTo(double delay, double fStart, double fEnd, Action<double> callback);

}  // namespace TweenMgr

#pragma once

#include "framework/prelude.h"

/// Timers of the profile layer. They belong to no screen, so they outlive screen changes, and
/// the pause of a board does not hold them up.
namespace DataCenter::DelayCallBack {

/// Calls `callback` once after `time` seconds of game time.
Tween Start(double time, Action<> callback);
/// Cancels the timer, if it is pending, and clears the handle.
void Stop(Tween& handle);

}  // namespace DataCenter::DelayCallBack

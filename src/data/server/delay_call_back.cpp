/*
 * Starts delay tweens that ignore the global pause; Stop empties the caller's handle before
 * killing.
 */
#include "data/server/delay_call_back.h"

namespace DataCenter::DelayCallBack {

Tween Start(double time, Action<> callback) {
  return Tween::Delay(time, std::move(callback)).IgnorePauseAll();
}

void Stop(Tween& handle) { std::exchange(handle, {}).Kill(); }

}  // namespace DataCenter::DelayCallBack

#pragma once

#include <functional>

#include "framework/prelude.h"

/// Counting tweens that roll a number on a text, or hand every value to a callback. A whole
/// number is delivered once each, the first always.
namespace TweenCounterExtensions {

/// Passes each whole number on once, as the value reaches it; the first always.
Action<double> EachWhole(Action<int> deliver);

/// Linear.
Tween DOCounter(const Ref<Text>& target, int start, int end, double duration,
                std::function<std::string(int)> callback);
Tween DOCounter(const Ref<Text>& target, double start, double end, double duration,
                std::function<std::string(double)> callback);
/// With the default ease; the tween belongs to `target`.
Tween DOCounter(const Component& target, int start, int end, double duration, Action<int> callback);
Tween DOCounter(const Component& target, double start, double end, double duration,
                Action<double> callback);

}  // namespace TweenCounterExtensions

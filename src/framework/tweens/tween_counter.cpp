/*
 * Rolls a number from a start to an end and hands it to a text or a callback. The whole-number
 * overloads wrap their receiver in EachWhole, which rounds and drops repeats, while the fractional
 * ones pass the value on as it comes.
 */
#include "framework/tweens/tween_counter.h"

#include "engine/draw/text.h"

namespace TweenCounterExtensions {
Action<double> EachWhole(Action<int> deliver) {
  // Shared by all copies of the returned action, so copying it does not reset the memory. It
  // starts empty, so the first number is delivered even when it is 0.
  const auto last = std::make_shared<std::optional<int>>();
  return [deliver, last](double value) {
    const auto whole = static_cast<int>(std::lround(value));
    // Values 1.4, 1.6 and 2.3 round to 1, 2 and 2, so deliver gets 1 and then 2.
    if (std::exchange(*last, whole) != whole) deliver(whole);
  };
}

Tween DOCounter(const Ref<Text>& target, int start, int end, double duration,
                std::function<std::string(int)> callback) {
  const Action<int> write = [target, callback](int value) { target->text = callback(value); };
  return Tween::Value(start, end, duration, EachWhole(write))
      .SetEase(Ease::Linear)
      .SetOwner(target)
      .SetTarget(target);
}

Tween DOCounter(const Ref<Text>& target, double start, double end, double duration,
                std::function<std::string(double)> callback) {
  return Tween::Value(start, end, duration,
                      [target, callback](double value) { target->text = callback(value); })
      .SetEase(Ease::Linear)
      .SetOwner(target)
      .SetTarget(target);
}

Tween DOCounter(const Component& target, int start, int end, double duration,
                Action<int> callback) {
  return Tween::Value(start, end, duration, EachWhole(std::move(callback)))
      .SetOwner(target)
      .SetTarget(target);
}

Tween DOCounter(const Component& target, double start, double end, double duration,
                Action<double> callback) {
  return Tween::Value(start, end, duration, std::move(callback)).SetOwner(target).SetTarget(target);
}

}  // namespace TweenCounterExtensions

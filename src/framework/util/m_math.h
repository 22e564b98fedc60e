#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/random.h"

/// The shared random source of the game, and small numeric helpers. Rules that must be
/// reproducible take a platform::Random of their own and draw from it instead.
class MMath final {
 public:
  /// Seeded once from the clock, unless the driver seeds it.
  static platform::Random& Source() { return platform::Random::Shared(); }

  /// Uniform in [min, max); `min` when they are equal. Throws std::invalid_argument when min > max.
  static int Random(int min, int max);
  /// Uniform in [0, max); 0 for 0. Throws std::invalid_argument for a negative max.
  static int Random(int max) { return Random(0, max); }
  /// Uniform in [0, 1).
  static double Random() { return Source().Real(); }

  /// An index chosen in exact proportion to the weights: a weight of 0 (or less) is never drawn.
  /// 0 when there is nothing to draw.
  static int RandomWeight(std::span<const int> v_weight, platform::Random& random = Source());
  /// The same within [n_start, n_end); -1 stands for the start or the end of the array.
  static int RandomWeight(std::span<const int> v_weight, int n_start, int n_end,
                          platform::Random& random = Source());
  /// The first index whose threshold reaches `value`, else the last; -1 for none.
  static int ConditionIndex(std::span<const int> v_condition, int value);

  template <class T>
  static void Swap(T& x, T& y) {
    std::swap(x, y);
  }
  /// The point at a fraction in [0, 1) of one round of the closed polygon. Throws
  /// std::out_of_range outside it.
  static engine::Vec2 Lerp(std::span<const engine::Vec2> _Vertices, float _Phase);
  static float Remap(float _Value, float _SourceMin, float _SourceMax, float _TargetMin,
                     float _TargetMax) {
    return Remap01(_Value, _SourceMin, _SourceMax) * (_TargetMax - _TargetMin) + _TargetMin;
  }
  static float Remap01(float _Value, float _SourceMin, float _SourceMax) {
    return (_Value - _SourceMin) / (_SourceMax - _SourceMin);
  }
  /// Turns `p` about `c` by degrees, counter-clockwise.
  static void CircleAnglePosition(engine::Vec2& p, engine::Vec2 c, float angle);
};

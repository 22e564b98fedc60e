#pragma once

#include <cstdint>

namespace platform {

/// A small seedable generator (SplitMix64) that gives the same numbers on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  /// The source of every unseeded draw; seeded from the clock until someone assigns to it.
  static Random& Shared();

  uint64_t Next();
  /// Uniform in [min, max); `min` when the range is empty.
  int Range(int min, int max);
  /// Uniform in [0, 1).
  double Real();
  float Between(float min, float max) { return min + (max - min) * static_cast<float>(Real()); }

 private:
  uint64_t state_;
};

}  // namespace platform

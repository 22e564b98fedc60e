#pragma once

namespace standins {

/// The device's haptics. A desktop has none: an impulse only counts, for tests.
class Haptics final {
 public:
  static bool IsSupported() { return false; }
  static void ImpactMedium() { ++impulses; }

  static inline int impulses = 0;
};

}  // namespace standins

/*
 * Each draw advances one 64-bit state by a fixed step and scrambles a copy of it, so the seed
 * alone determines the sequence.
 */
#include "platform/random.h"

#include <chrono>

namespace platform {

Random& Random::Shared() {
  static Random shared(std::chrono::system_clock::now().time_since_epoch().count());
  return shared;
}

uint64_t Random::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The width is taken in 64 bits because max - min can overflow int.
  return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
}

double Random::Real() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

}  // namespace platform

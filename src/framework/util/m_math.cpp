/*
 * Draws indices by weight and does small geometry on points. Both RandomWeight forms sum the
 * weights with Total, draw a number below that sum and let Pick turn it into an index. Total and
 * Pick must treat negative weights alike, or the draw could run past the last share.
 */
#include "framework/util/m_math.h"

#include <fmt/format.h>

#include <numeric>
#include <stdexcept>

namespace {

int64_t Total(std::span<const int> weights) {
  return std::accumulate(weights.begin(), weights.end(), int64_t{0},
                         [](int64_t sum, int weight) { return sum + std::max(weight, 0); });
}

/// Walks the weights until the draw falls within one's share.
int Pick(std::span<const int> weights, int64_t draw) {
  // With weights {2, 0, 3}, draws 0 and 1 give index 0 and draws 2 to 4 give index 2.
  for (int i = 0; i < std::ssize(weights); ++i)
    if ((draw -= std::max(weights[i], 0)) < 0) return i;
  return 0;
}

/// Uniform in [0, total): the few values that would favour the low numbers are drawn again.
int64_t Draw(platform::Random& random, int64_t total) {
  const auto range = static_cast<uint64_t>(total);
  // This is 2^64 modulo range, so the values left are a whole multiple of range. For a range of 3
  // it is 1, and just the value 0 is drawn again. The range must not be zero, which the callers
  // ensure by testing total first.
  const uint64_t uneven = (0 - range) % range;
  uint64_t bits = random.Next();
  while (bits < uneven) bits = random.Next();
  return static_cast<int64_t>(bits % range);
}

}  // namespace

int MMath::Random(int min, int max) {
  if (min > max) throw std::invalid_argument(fmt::format("no number in [{}, {})", min, max));
  return Source().Range(min, max);
}

int MMath::RandomWeight(std::span<const int> v_weight, platform::Random& random) {
  const int64_t total = Total(v_weight);
  return total > 0 ? Pick(v_weight, Draw(random, total)) : 0;
}

int MMath::RandomWeight(std::span<const int> v_weight, int n_start, int n_end,
                        platform::Random& random) {
  const int start = n_start == -1 ? 0 : std::clamp(n_start, 0, int(v_weight.size()));
  const int end = n_end == -1 ? int(v_weight.size()) : std::clamp(n_end, 0, int(v_weight.size()));
  if (start >= end) return 0;
  const auto slice = v_weight.subspan(start, end - start);
  const int64_t total = Total(slice);
  // Pick counts from the slice's start, so start is added back. A slice without positive weights
  // gives start and draws nothing.
  return start + (total > 0 ? Pick(slice, Draw(random, total)) : 0);
}

int MMath::ConditionIndex(std::span<const int> v_condition, int value) {
  for (int i = 0; i < std::ssize(v_condition); ++i)
    if (v_condition[i] >= value) return i;
  return static_cast<int>(v_condition.size()) - 1;
}

engine::Vec2 MMath::Lerp(std::span<const engine::Vec2> _Vertices, float _Phase) {
  const auto n = static_cast<int>(_Vertices.size());
  if (n == 0) return {};
  const auto i = static_cast<int>(std::floor(n * _Phase));
  if (i < 0 || i >= n) throw std::out_of_range("a phase outside [0, 1)");
  // Each edge takes an equal share of the phase whatever its length: with 4 vertices, 0.375 gives
  // i = 1 and t = 0.5, halfway from vertex 1 to vertex 2.
  const float t0 = float(i) / n;
  const float t1 = float(i + 1) / n;
  const float t = std::clamp((_Phase - t0) / (t1 - t0), 0.0f, 1.0f);
  return engine::Lerp(_Vertices[i], _Vertices[(i + 1) % n], t);
}

void MMath::CircleAnglePosition(engine::Vec2& p, engine::Vec2 c, float angle) {
  const float a = angle * engine::kRadiansPerDegree;
  const engine::Vec2 d = p - c;
  p = {c.x + std::cos(a) * d.x - std::sin(a) * d.y, c.y + std::sin(a) * d.x + std::cos(a) * d.y};
}

#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace engine {
class Node;
}

/// A screen to measure: `build` fills the stage's root with it and starts what it animates.
/// A file in bench/ adds one with `BENCH_SCENE("name", Function);` and it becomes a row.
struct BenchScene {
  std::string name;
  void (*build)(engine::Node& root);

  static std::vector<BenchScene>& All();
  static bool Add(BenchScene scene);
};

/// The clock that every row times with.
using Steady = std::chrono::steady_clock;

/// Milliseconds from `from` until now.
inline double MillisecondsSince(Steady::time_point from) {
  return std::chrono::duration<double, std::milli>(Steady::now() - from).count();
}

/// The median and the 99th percentile of timings: how long a run usually takes, and how long the
/// slowest of a hundred do.
struct Figure {
  double median = 0;
  double p99 = 0;

  static Figure Of(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double share) {
      return samples[size_t(share * double(samples.size() - 1))];
    };
    return {at(0.5), at(0.99)};
  }
};

#define BENCH_SCENE(name, function) \
  [[maybe_unused]] static const bool kBench##function = BenchScene::Add({name, function})

/// A measurement that prints a table of its own below the frame table, marks each line over its
/// limit, and returns whether every line is within it. A file adds one with
/// `BENCH_TABLE(Function);`, or with `BENCH_TABLE_ALONE(Function);` for one that runs in a process
/// of its own, started for it alone.
struct BenchTable {
  bool (*run)();
  bool alone = false;

  static std::vector<BenchTable>& All();
  static bool Add(BenchTable table);
};

#define BENCH_TABLE(function) \
  [[maybe_unused]] static const bool kBench##function = BenchTable::Add({function})
#define BENCH_TABLE_ALONE(function) \
  [[maybe_unused]] static const bool kBench##function = BenchTable::Add({function, true})

#pragma once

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

#define BENCH_SCENE(name, function) \
  [[maybe_unused]] static const bool kBench##function = BenchScene::Add({name, function})

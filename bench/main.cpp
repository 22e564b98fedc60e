// Measures each scene of bench/ in the offscreen window and prints one table. Exits with 1 when a
// figure is over its limit.

#include <fmt/core.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/app.h"
#include "app/window_loop.h"
#include "bench.h"
#include "engine/draw/renderer.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_runner.h"
#include "floor.h"
#include "platform/log.h"
#include "platform/window.h"

namespace {

using namespace engine;
using Steady = std::chrono::steady_clock;

constexpr int kWarmUp = 60;
constexpr int kMeasured = 300;
constexpr double kStillSeconds = 3;
constexpr int kSettleFrames = 90;
// The limits that the game is built to.
constexpr double kEngineLimit = 0.5;
constexpr double kFloorFactorLimit = 1.5;
constexpr double kStillCpuLimit = 3;

double Milliseconds(Steady::time_point from) {
  return std::chrono::duration<double, std::milli>(Steady::now() - from).count();
}

double Median(std::vector<double> samples) {
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Row {
  int nodes = 0, tweens = 0, drawCalls = 0;
  double update = 0, batching = 0, frame = 0, floor = 0;
  int stillDrawn = 0;
  double stillCpu = 0;

  double engine() const { return update + batching; }
  bool IsWithinLimits() const {
    return engine() <= kEngineLimit && frame <= floor * kFloorFactorLimit && stillDrawn == 0 &&
           stillCpu < kStillCpuLimit;
  }
};

/// The engine's own frame, piece by piece, then the whole of it with drawing.
void MeasureFrames(App& app, Renderer& renderer, SDL_Renderer* target, Row& row) {
  std::vector<double> update, batching, frame;
  for (int i = 0; i < kWarmUp + kMeasured; ++i) {
    const auto start = Steady::now();
    app.Frame(1.0 / 60);
    const double updated = Milliseconds(start);
    renderer.Build(app.stage());
    const double built = Milliseconds(start);
    renderer.Draw();
    WaitForPixels(target);
    renderer.Present();
    if (i < kWarmUp) continue;
    update.push_back(updated);
    batching.push_back(built - updated);
    frame.push_back(Milliseconds(start));
  }
  row.update = Median(update);
  row.batching = Median(batching);
  row.frame = Median(frame);
}

void MeasureFloor(const Renderer& renderer, SDL_Renderer* target, Row& row) {
  const Renderer::Frame& built = renderer.frame();
  std::vector<SDL_Vertex> vertices(built.vertices.size());
  std::memcpy(vertices.data(), built.vertices.data(), vertices.size() * sizeof(SDL_Vertex));
  std::vector<Floor::Batch> batches;
  for (const Renderer::Batch& batch : built.batches) {
    int width = 1, height = 1;
    SDL_QueryTexture(batch.texture, nullptr, nullptr, &width, &height);
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    batches.push_back({batch.texture,
                       width,
                       height,
                       {whole(batch.clip.min.x), whole(batch.clip.min.y), whole(batch.clip.width()),
                        whole(batch.clip.height())},
                       batch.firstVertex,
                       batch.vertexCount});
  }
  Floor floor(target);
  std::vector<double> frame;
  for (int i = 0; i < kWarmUp + kMeasured; ++i) {
    const auto start = Steady::now();
    floor.DrawFrame(vertices, batches);
    if (i >= kWarmUp) frame.push_back(Milliseconds(start));
  }
  row.floor = Median(frame);
}

/// The real loop of the game on the same scene, once nothing has moved for a while.
void MeasureStill(App& app, platform::Window& window, Renderer& renderer, Row& row) {
  for (const Tween& tween : Tween::PauseAll()) tween.Kill();
  RunFrames(app, window, renderer, [frames = 0]() mutable { return ++frames > kSettleFrames; });
  const auto start = Steady::now();
  const double cpu = CpuSeconds();
  const LoopReport report =
      RunFrames(app, window, renderer, [&] { return Milliseconds(start) > kStillSeconds * 1000; });
  row.stillDrawn = report.drawn;
  row.stillCpu = (CpuSeconds() - cpu) / (Milliseconds(start) / 1000) * 100;
}

Row Measure(const BenchScene& scene, platform::Device& device, platform::Window& window) {
  App app(device);
  app.stage().SetPixelSize({720, 1280});
  scene.build(app.stage().root());
  Renderer renderer(window.renderer());
  Row row;
  app.Frame(1.0 / 60);
  row.nodes = app.stage().CountNodes() - 2;  // the stage's root and overlay are not the scene's
  row.tweens = app.stage().tweens().Count();
  MeasureFrames(app, renderer, window.renderer(), row);
  row.drawCalls = static_cast<int>(renderer.frame().batches.size());
  MeasureFloor(renderer, window.renderer(), row);
  MeasureStill(app, window, renderer, row);
  return row;
}

}  // namespace

std::vector<BenchScene>& BenchScene::All() {
  static std::vector<BenchScene> scenes;
  return scenes;
}

bool BenchScene::Add(BenchScene scene) {
  All().push_back(std::move(scene));
  return true;
}

int main() {
  try {
    const std::string data = std::filesystem::temp_directory_path() / "zellora-bench-XXXXXX";
    std::string folder = data;
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    platform::Device device({.dataDir = folder, .headless = true});
    device.OpenStorage();
    platform::Window window(platform::PixelSize{720, 1280});

    fmt::print("{:<26} {:>6} {:>6} {:>5} {:>7} {:>7} {:>7} {:>7} {:>7} {:>6} {:>6} {:>6}\n",
               "scene", "nodes", "tweens", "calls", "update", "batch", "engine", "frame", "floor",
               "×floor", "still", "cpu %");
    bool withinLimits = true;
    for (const BenchScene& scene : BenchScene::All()) {
      const Row row = Measure(scene, device, window);
      withinLimits &= row.IsWithinLimits();
      fmt::print(
          "{:<26} {:>6} {:>6} {:>5} {:>7.3f} {:>7.3f} {:>7.3f} {:>7.3f} {:>7.3f} {:>6.2f} {:>6} "
          "{:>6.2f}{}\n",
          scene.name, row.nodes, row.tweens, row.drawCalls, row.update, row.batching, row.engine(),
          row.frame, row.floor, row.frame / row.floor, row.stillDrawn, row.stillCpu,
          row.IsWithinLimits() ? "" : "  over a limit");
    }
    fmt::print(
        "Milliseconds, medians of {} frames at 720x1280. Limits: engine (update with layout, and "
        "batching) {} ms; frame {}x the floor, which draws the same batches with SDL alone; a "
        "still "
        "screen draws no frame ('still', in {} s after {} still frames) and takes under {}% of a "
        "core.\n",
        kMeasured, kEngineLimit, kFloorFactorLimit, kStillSeconds, kSettleFrames, kStillCpuLimit);
    std::filesystem::remove_all(folder);
    return withinLimits ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zellora_bench: {}\n", error.what());
    return 2;
  }
}

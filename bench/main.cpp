// Measures each scene of bench/ in the offscreen window and prints one table, and then the tables
// of bench/ that print their own. Exits with 1 when a figure is over its limit.

#include <fmt/core.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/app.h"
#include "app/window_loop.h"
#include "bench.h"
#include "child.h"
#include "engine/draw/renderer.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_runner.h"
#include "floor.h"
#include "platform/log.h"
#include "platform/window.h"

namespace {

using namespace engine;

// Frames that are run and drawn but not recorded. With the measured ones they make 360 steps of
// 1/60 s, so a scene has 6 s of its own time to play out.
constexpr int kWarmUp = 60;
constexpr int kMeasured = 300;
constexpr double kStillSeconds = 3;
constexpr int kSettleFrames = 90;
// The limits that the game is built to.
constexpr double kEngineLimit = 0.5;
constexpr double kFloorFactorLimit = 1.5;
constexpr double kStillCpuLimit = 3;

// Counts the time of all the process's threads, and stands still while they sleep.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Row {
  int nodes = 0, tweens = 0, drawCalls = 0;
  Figure update, batching, engine, frame, floor;
  int stillDrawn = 0;
  double stillCpu = 0;

  // The medians are judged, while the 99th percentiles are just printed. With a floor of 2 ms, a
  // frame may take up to 3 ms.
  bool IsWithinLimits() const {
    return engine.median <= kEngineLimit && frame.median <= floor.median * kFloorFactorLimit &&
           stillDrawn == 0 && stillCpu < kStillCpuLimit;
  }
};

/// The floor's copy of what the renderer built last.
struct FloorFrame {
  std::vector<SDL_Vertex> vertices;
  std::vector<Floor::Batch> batches;

  explicit FloorFrame(const Renderer::Frame& built) : vertices(built.vertices.size()) {
    // Copies raw bytes, so the renderer's vertex must keep the size and layout of SDL_Vertex.
    std::memcpy(vertices.data(), built.vertices.data(), vertices.size() * sizeof(SDL_Vertex));
    for (const Renderer::Batch& batch : built.batches) {
      // A texture that cannot be queried keeps the size 1 x 1.
      int width = 1, height = 1;
      SDL_QueryTexture(batch.texture, nullptr, nullptr, &width, &height);
      const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
      batches.push_back({batch.texture,
                         width,
                         height,
                         {whole(batch.clip.min.x), whole(batch.clip.min.y),
                          whole(batch.clip.width()), whole(batch.clip.height())},
                         batch.firstVertex,
                         batch.vertexCount});
    }
  }
};

/// The engine's own frame, piece by piece, then the whole of it with drawing. Each frame is
/// followed by the floor drawing the same batches, so that both meet the same load.
void MeasureFrames(App& app, Renderer& renderer, SDL_Renderer* target, Row& row) {
  std::vector<double> update, batching, engine, frame, floor;
  Floor bare(target);
  for (int i = 0; i < kWarmUp + kMeasured; ++i) {
    const auto start = Steady::now();
    // The step is fixed and not the time that really passed, so a slow machine plays the same
    // moments of the scene as a fast one.
    app.Frame(1.0 / 60);
    const double updated = MillisecondsSince(start);
    renderer.Build(app.stage());
    const double built = MillisecondsSince(start);
    renderer.Draw();
    // Without this wait, drawing still in the queue could be left out of this frame's time and
    // fall into the floor's.
    WaitForPixels(target);
    renderer.Present();
    const double drawn = MillisecondsSince(start);

    // The copy is made between the two timings, so its cost is in neither.
    const FloorFrame copy(renderer.frame());
    const auto floorStart = Steady::now();
    bare.DrawFrame(copy.vertices, copy.batches);
    // The floor has drawn by now, so the textures that it makes while warming up are not in its
    // figures.
    if (i < kWarmUp) continue;
    floor.push_back(MillisecondsSince(floorStart));
    update.push_back(updated);
    // Both times count from the frame's start: 0.2 ms after the update and 0.3 ms after the build
    // give 0.1 ms of batching and 0.3 ms for the engine.
    batching.push_back(built - updated);
    engine.push_back(built);
    frame.push_back(drawn);
  }
  row.update = Figure::Of(update);
  row.batching = Figure::Of(batching);
  row.engine = Figure::Of(engine);
  row.frame = Figure::Of(frame);
  row.floor = Figure::Of(floor);
}

/// The real loop of the game on the same scene, once nothing has moved for a while.
void MeasureStill(App& app, platform::Window& window, Renderer& renderer, Row& row) {
  // Tweens that loop forever would keep the screen changing, so the ones that PauseAll returns are
  // ended.
  for (const Tween& tween : Tween::PauseAll()) tween.Kill();
  RunFrames(app, window, renderer, [frames = 0]() mutable { return ++frames > kSettleFrames; });
  const auto start = Steady::now();
  const double cpu = CpuSeconds();
  const LoopReport report = RunFrames(
      app, window, renderer, [&] { return MillisecondsSince(start) > kStillSeconds * 1000; });
  row.stillDrawn = report.drawn;
  // A percentage of one core: 0.03 s of processor time in 3 s is 1.
  row.stillCpu = (CpuSeconds() - cpu) / (MillisecondsSince(start) / 1000) * 100;
}

// The order matters. The nodes and tweens are counted after one frame, the draw calls are read
// from the last measured frame, and the still screen comes last because it ends the tweens.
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
  MeasureStill(app, window, renderer, row);
  return row;
}

}  // namespace

// The list is made on first use because scenes are added by static constants in several files,
// whose order of initialisation is not fixed.
std::vector<BenchScene>& BenchScene::All() {
  static std::vector<BenchScene> scenes;
  return scenes;
}

bool BenchScene::Add(BenchScene scene) {
  All().push_back(std::move(scene));
  // The value just gives the macro's constant something to be initialised with.
  return true;
}

std::vector<BenchTable>& BenchTable::All() {
  static std::vector<BenchTable> tables;
  return tables;
}

bool BenchTable::Add(BenchTable table) {
  All().push_back(table);
  return true;
}

namespace {

// Names, by its place in the list, the table that a run of its own was started for.
constexpr const char* kAloneVariable = "ZELLORA_BENCH_TABLE";

// Runs a table here, or starts this same program again with the table's index in its environment.
// In that process, main finds the index and runs that table instead of the whole bench.
bool RunTable(size_t index) {
  const BenchTable& table = BenchTable::All()[index];
  if (!table.alone) return table.run();
  // The new process writes to the same output, so text still buffered here would come out after
  // its table.
  std::fflush(stdout);
  Child run(
      {.program = "/proc/self/exe", .environment = {fmt::format("{}={}", kAloneVariable, index)}});
  const Child::End end = run.Wait();
  // Exit codes 0 and 1 are verdicts on the limits. A signal, or the 2 that main returns for an
  // exception, means that there is no verdict.
  if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) > 1)
    throw std::runtime_error("the run of its own for a table failed");
  return end.IsClean();
}

bool PrintFrameTable(platform::Device& device, platform::Window& window) {
  fmt::print("{:<26} {:>6} {:>6} {:>5} {:>7} {:>7} {:>13} {:>13} {:>13} {:>6} {:>5} {:>6}\n",
             "scene", "nodes", "tweens", "calls", "update", "batch", "engine (p99)", "frame (p99)",
             "floor (p99)", "×floor", "still", "cpu %");
  bool withinLimits = true;
  for (const BenchScene& scene : BenchScene::All()) {
    const Row row = Measure(scene, device, window);
    // Goes on after a scene that is over a limit, so that the table is complete.
    withinLimits &= row.IsWithinLimits();
    const auto both = [](const Figure& figure) {
      return fmt::format("{:.3f} ({:.3f})", figure.median, figure.p99);
    };
    fmt::print(
        "{:<26} {:>6} {:>6} {:>5} {:>7.3f} {:>7.3f} {:>13} {:>13} {:>13} {:>6.2f} {:>5} "
        "{:>6.2f}{}\n",
        scene.name, row.nodes, row.tweens, row.drawCalls, row.update.median, row.batching.median,
        both(row.engine), both(row.frame), both(row.floor), row.frame.median / row.floor.median,
        row.stillDrawn, row.stillCpu, row.IsWithinLimits() ? "" : "  over a limit");
  }
  fmt::print(
      "Milliseconds at 720x1280: medians of {} frames, and in brackets the 99th percentile. "
      "Limits: engine (update with layout, and batching) {} ms; frame {}x the floor, which "
      "draws the same batches with SDL alone after each frame; a still screen draws no frame "
      "('still', in {} s after {} still frames) and takes under {}% of a core.\n\n",
      kMeasured, kEngineLimit, kFloorFactorLimit, kStillSeconds, kSettleFrames, kStillCpuLimit);
  return withinLimits;
}

}  // namespace

int main() {
  try {
    const std::string data = std::filesystem::temp_directory_path() / "zellora-bench-XXXXXX";
    std::string folder = data;
    // Replaces the X's in `folder` in place with the name that it made.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    platform::Device device({.dataDir = folder, .headless = true});
    device.OpenStorage();
    platform::Window window(platform::PixelSize{720, 1280});

    bool withinLimits = true;
    if (const char* alone = std::getenv(kAloneVariable)) {
      // An index that is not in the list throws, and ends in the exit code 2 below.
      withinLimits = BenchTable::All().at(std::stoul(alone)).run();
    } else {
      withinLimits = PrintFrameTable(device, window);
      for (size_t i = 0; i < BenchTable::All().size(); ++i) withinLimits &= RunTable(i);
    }
    std::filesystem::remove_all(folder);
    return withinLimits ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zellora_bench: {}\n", error.what());
    return 2;
  }
}

#include "app/window_loop.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/app.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/motion/tween_runner.h"
#include "flow/main_menu/main_scene.h"

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::chrono::microseconds kFrame(1'000'000 / 60);
// A stall must not cost the player seconds of a level's clock.
constexpr double kLongestStep = 0.1;
// Building a frame to find that it has not changed is most of what a still screen costs. Once
// the screen has been still for a second, with nothing animated and no input, it is looked at
// only every fourth frame; what changes then is shown at most three frames late.
constexpr int kFramesBeforeDozing = 60;
constexpr int kDozingStride = 4;

void FitStage(App& app, const platform::Window& window) {
  const platform::PixelSize size = window.pixelSize();
  app.stage().SetPixelSize({size.width, size.height});
}

/// A program that starts the game can learn when the player could first tap the menu: it names a
/// pipe in ZELLORA_READY_FD, and once the window shows the menu taking taps, the game writes
/// "ready WIDTHxHEIGHT" there, with the window's size in pixels, and closes it.
std::function<void()> ReportWhenReady(const platform::Window& window) {
  const char* variable = std::getenv("ZELLORA_READY_FD");
  int channel = variable ? std::atoi(variable) : -1;
  struct stat about {};
  // Only a pipe: a number that names one of the game's own files must not get a line written in.
  if (channel < 0 || fstat(channel, &about) != 0 || !S_ISFIFO(about.st_mode)) return {};
  return [&window, channel]() mutable {
    if (channel < 0 || !MainScene::TakesTaps()) return;
    const platform::PixelSize size = window.pixelSize();
    const std::string line = fmt::format("ready {}x{}\n", size.width, size.height);
    [[maybe_unused]] const ssize_t written = write(channel, line.data(), line.size());
    close(std::exchange(channel, -1));
  };
}

}  // namespace

void RunInWindow(App& app, platform::Window& window) {
  engine::Renderer renderer(window.renderer());
  FitStage(app, window);
  app.Launch();
  RunFrames(
      app, window, renderer, [] { return false; }, ReportWhenReady(window));
}

LoopReport RunFrames(App& app, platform::Window& window, engine::Renderer& renderer,
                     const std::function<bool()>& stop, const std::function<void()>& shown) {
  LoopReport report;
  int stillFrames = 0;
  for (auto previous = Steady::now(); !app.WantsToQuit() && !stop();) {
    bool exposed = false;
    bool touched = false;
    // In the background nothing runs, and the loop only waits for the window to come back.
    for (const platform::WindowEvent& event : window.TakeEvents(app.IsInBackground() ? 0.5 : 0)) {
      exposed |= event.type == platform::WindowEvent::Type::Exposed ||
                 event.type == platform::WindowEvent::Type::Foreground;
      touched = true;
      app.Handle(event);
    }
    const auto start = Steady::now();
    const double elapsed = Seconds(start - std::exchange(previous, start)).count();
    if (app.IsInBackground()) continue;

    FitStage(app, window);
    app.Frame(std::min(elapsed, kLongestStep));
    ++report.frames;
    window.SetTextInput(static_cast<bool>(app.stage().input().focus));
    if (touched || app.stage().tweens().AnyPlaying()) stillFrames = 0;
    const bool dozing = stillFrames >= kFramesBeforeDozing && stillFrames % kDozingStride != 0;
    ++stillFrames;
    if (!dozing && (renderer.Build(app.stage()) || exposed)) {
      renderer.Draw();
      renderer.Present();
      ++report.drawn;
      stillFrames = 0;
    }
    if (shown) shown();
    std::this_thread::sleep_until(start + kFrame);
  }
  return report;
}

#include "app/window_loop.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"

namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::chrono::microseconds kFrame(1'000'000 / 60);
// A stall must not cost the player seconds of a level's clock.
constexpr double kLongestStep = 0.1;

}  // namespace

void RunInWindow(App& app, platform::Window& window) {
  engine::Renderer renderer(window.renderer());
  const auto fitStage = [&] {
    const platform::PixelSize size = window.pixelSize();
    app.stage().SetPixelSize({size.width, size.height});
  };
  fitStage();
  app.Launch();

  for (auto previous = Steady::now(); !app.WantsToQuit();) {
    bool exposed = false;
    for (const platform::WindowEvent& event : window.TakeEvents(app.IsInBackground() ? 0.5 : 0)) {
      exposed |= event.type == platform::WindowEvent::Type::Exposed ||
                 event.type == platform::WindowEvent::Type::Foreground;
      app.Handle(event);
    }
    const auto start = Steady::now();
    const double elapsed = Seconds(start - std::exchange(previous, start)).count();
    if (app.IsInBackground()) continue;

    fitStage();
    app.Frame(std::min(elapsed, kLongestStep));
    window.SetTextInput(static_cast<bool>(app.stage().input().focus));
    if (renderer.Build(app.stage()) || exposed) {
      renderer.Draw();
      renderer.Present();
    }
    std::this_thread::sleep_until(start + kFrame);
  }
}

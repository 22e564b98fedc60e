#pragma once

#include <functional>

class App;

namespace engine {
class Renderer;
}

namespace platform {
class Window;
}

struct LoopReport {
  int frames = 0;
  /// Frames that differed from the one before and so were drawn and presented.
  int drawn = 0;
};

/// Launches the game and runs it in a window at 60 frames a second until it quits.
void RunInWindow(App& app, platform::Window& window);

/// Runs frames of whatever the stage holds until the game quits or `stop` returns true.
/// `shown`, when given, runs after each frame, once the window shows it.
LoopReport RunFrames(App& app, platform::Window& window, engine::Renderer& renderer,
                     const std::function<bool()>& stop, const std::function<void()>& shown = {});

#pragma once

class App;

namespace platform {
class Window;
}

/// Runs the game in a window at 60 frames a second until it quits.
void RunInWindow(App& app, platform::Window& window);

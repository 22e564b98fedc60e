#pragma once

#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

/// What a phone would report. Points are pixels from the top left.
struct WindowEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Back,
    Text,
    Backspace,
    Enter,
    Key,
    Background,
    Foreground,
    Exposed,
    Quit,
  };

  Type type;
  int pointer = 0;
  float x = 0;
  float y = 0;
  /// Notches of the wheel, positive away from the user.
  float wheel = 0;
  /// The typed text, or the name of a key.
  std::string text;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

class Window {
 public:
  /// A resizable portrait window that fits the display. Throws StartupError without a display.
  explicit Window(const std::string& title);
  /// The same pixels without any display.
  explicit Window(PixelSize offscreenSize);
  ~Window();
  Window(const Window&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  PixelSize pixelSize() const;
  void SetIcon(const std::string& pngPath);
  /// Waits up to `seconds` for the first event. SIGTERM and SIGINT arrive as Quit.
  std::vector<WindowEvent> TakeEvents(double seconds);
  /// Lets the input method compose text while a field is being edited.
  void SetTextInput(bool active);
  /// Writes what has been drawn and not yet presented.
  bool SavePng(const std::string& path);

 private:
  void Open(const std::string& title, PixelSize size, unsigned flags);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform

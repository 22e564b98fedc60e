/*
 * Opens an SDL window with an OpenGL renderer, on a display or offscreen, and turns SDL's events
 * into the game's own. Both constructors start the video subsystem and then share Open, which
 * leaves a window and a renderer that the destructor frees. TakeEvents passes what SDL reports
 * through Translate, which drops what has no counterpart and gives points in renderer pixels.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/log.h"

namespace platform {
namespace {

using Type = WindowEvent::Type;

// Finger ids are masked to 24 bits and so never negative, which keeps the mouse apart from every
// touch.
constexpr int kMousePointer = -1;

void StartVideo() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Touches arrive as finger events already; mouse events made from them would report the same
  // touch twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw StartupError(fmt::format("There is no display to open a window on: {}.", SDL_GetError()));
}

std::optional<WindowEvent> FromKey(const SDL_KeyboardEvent& key) {
  // Tested before the repeat filter, so a held backspace goes on deleting while other keys count
  // once per press.
  if (key.keysym.sym == SDLK_BACKSPACE) return WindowEvent{Type::Backspace};
  if (key.repeat) return std::nullopt;
  if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK)
    return WindowEvent{Type::Back};
  if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER)
    return WindowEvent{Type::Enter};
#ifdef ZELLORA_DEBUG
  return WindowEvent{.type = Type::Key, .text = SDL_GetKeyName(key.keysym.sym)};
#else
  return std::nullopt;
#endif
}

std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return WindowEvent{Type::Background};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return WindowEvent{Type::Foreground};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Type::Exposed};
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> Translate(const SDL_Event& event, PixelSize pixels, float density) {
  // Mouse positions are in window units, and `density` is pixels per unit: at 2, a click at (100,
  // 50) becomes (200, 100).
  const auto mouse = [&](Type type, int x, int y) {
    return WindowEvent{type, kMousePointer, float(x) * density, float(y) * density};
  };
  // Finger positions are fractions of the window: 0.25 across a width of 1440 pixels is 360.
  const auto finger = [&](Type type) {
    return WindowEvent{type, static_cast<int>(event.tfinger.fingerId & 0xffffff),
                       event.tfinger.x * float(pixels.width),
                       event.tfinger.y * float(pixels.height)};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                   event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return mouse(Type::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
      WindowEvent wheel = mouse(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
      wheel.wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_FINGERDOWN: return finger(Type::PointerDown);
    case SDL_FINGERMOTION: return finger(Type::PointerMove);
    case SDL_FINGERUP: return finger(Type::PointerUp);
    case SDL_KEYDOWN: return FromKey(event.key);
    case SDL_TEXTINPUT: return WindowEvent{.type = Type::Text, .text = event.text.text};
    case SDL_WINDOWEVENT: return FromWindow(event.window);
    case SDL_QUIT: return WindowEvent{Type::Quit};
    default: return std::nullopt;
  }
}

}  // namespace

Window::Window(const std::string& title) {
  // Asked to find one that is not there, the display libraries print lines of their own.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
    throw StartupError("There is no display to open a window on.");
  StartVideo();
  // SDL falls back to these by itself, and the game would run where nobody can see it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for by name in the environment is accepted.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
    throw StartupError("There is no display to open a window on.");
  // The size assumed when the display's bounds cannot be read.
  SDL_Rect display{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &display);
  // The smallest of 1280, nine tenths of the display's height and the height of a 9:16 window as
  // wide as the display, rounded down to a multiple of 16 so that the width comes out whole. A
  // display of 1920 x 1080 gives min(1280, 972, 3413) = 972, then 960, and a width of 540.
  const int height = std::min({1280, display.h * 9 / 10, display.w * 16 / 9}) / 16 * 16;
  Open(title, {height * 9 / 16, height}, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window_, 225, 400);
  // SDL may turn text input on by itself when video starts; it stays off until SetTextInput asks
  // for it.
  SDL_StopTextInput();
}

Window::Window(PixelSize offscreenSize) {
  // The override priority makes this win over an SDL_VIDEODRIVER in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Without SDL's handlers, SIGINT and SIGTERM do not become Quit events here. SDL reads this hint
  // while it starts, so it has to be set before StartVideo.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  StartVideo();
  Open("", offscreenSize, 0);
}

// Tries OpenGL ES 2 first and desktop OpenGL second. The window is made anew for the second try,
// because it is set up for one kind of OpenGL when it is created.
void Window::Open(const std::string& title, PixelSize size, unsigned flags) {
  for (const char* backend : {"opengles2", "opengl"}) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, backend);
    if (window_) SDL_DestroyWindow(window_);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) continue;
    // The drivers then stay loaded until the process ends, where SDL would unload them with each
    // window: loading them again costs time, and a leak check at the end could not name the
    // memory that they keep.
    [[maybe_unused]] static const bool kPinned = SDL_GL_LoadLibrary(nullptr) == 0;
    return;
  }
  throw StartupError(fmt::format("Cannot open a window with OpenGL: {}.", SDL_GetError()));
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::pixelSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void Window::SetIcon(const std::string& pngPath) {
  SDL_Surface* icon = IMG_Load(pngPath.c_str());
  // SDL keeps a copy of the picture, so the surface can be freed right after; freeing null does
  // nothing.
  if (icon) SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

std::vector<WindowEvent> Window::TakeEvents(double seconds) {
  std::vector<WindowEvent> events;
  SDL_Event event;
  // Rounded up, so that a wait of 0.0004 seconds is 1 millisecond and not a busy loop of zero
  // waits. A negative time becomes 0, which only polls.
  const int milliseconds = std::max(0, static_cast<int>(std::ceil(seconds * 1000)));
  for (int got = SDL_WaitEventTimeout(&event, milliseconds); got; got = SDL_PollEvent(&event)) {
    // Measured again for each event, as the window may be resized or move to a display of another
    // density. The width starts at 1 to keep the division below defined if SDL cannot tell it.
    int width = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    const PixelSize pixels = pixelSize();
    if (auto translated = Translate(event, pixels, float(pixels.width) / float(width)))
      events.push_back(std::move(*translated));
  }
  return events;
}

void Window::SetTextInput(bool active) {
  // Acts only on a change, so a repeated call does not disturb text that is being composed.
  if (active != (SDL_IsTextInputActive() == SDL_TRUE))
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool Window::SavePng(const std::string& path) {
  const PixelSize size = pixelSize();
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 24, SDL_PIXELFORMAT_RGB24);
  // A failed step skips the ones after it, and the surface is freed either way.
  const bool saved = picture &&
                     SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24,
                                          picture->pixels, picture->pitch) == 0 &&
                     IMG_SavePNG(picture, path.c_str()) == 0;
  SDL_FreeSurface(picture);
  return saved;
}

}  // namespace platform

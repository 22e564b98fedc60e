/*
 * Runs the game headless and turns one-line text commands into calls on it. Execute splits a line
 * and Run picks the action; an exception on the way becomes a failed answer. Launching, waiting
 * and sending events all lead to Frame, where the game and the virtual clock move on together,
 * while "skip" moves the clock alone. The app exists from the constructor until Quit, but a window
 * and a renderer are made only for the first screenshot.
 */
#include "driver/driver.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "driver/inspect.h"
#include "engine/core/reports.h"
#include "engine/motion/tween_runner.h"
#include "framework/events/dispatcher_mgr.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace {

using Type = WindowEvent::Type;

// Seconds of virtual time per frame. Wait divides by it, so a wait of 0.5 runs 30 frames.
constexpr double kFrameTime = 1.0 / 60;

/// Splits off the first word.
std::pair<std::string, std::string> Split(const std::string& text) {
  // Only the first space counts: "set a b c" gives "set" and "a b c". Without a space the whole
  // text is the first word and the rest is empty.
  const size_t space = text.find(' ');
  return {text.substr(0, space), space == std::string::npos ? "" : text.substr(space + 1)};
}

// Needs two numbers at the start: "10 20" is a point, "10" and "menu/play" are none. Run uses this
// to tell a tap on a point from a tap on a path.
std::optional<Vec2> TryPoint(const std::string& text) {
  std::istringstream in(text);
  Vec2 point;
  return in >> point.x >> point.y ? std::optional(point) : std::nullopt;
}

// Takes the optional as TryPoint returns it, so bad coordinates throw before the game gets an
// event.
WindowEvent PointerEvent(Type type, const std::optional<Vec2>& point) {
  if (!point) throw std::invalid_argument("expected X and Y");
  return {.type = type, .x = point->x, .y = point->y};
}

}  // namespace

// Owns its folder from constructor to destructor. Driver declares it as its first member, so it is
// destroyed last, after the device and the app.
struct Driver::TemporaryFolder {
  TemporaryFolder() {
    // mkdtemp overwrites the X characters in place, so from here on path holds the real name.
    if (!mkdtemp(path.data())) throw StartupError("Cannot create a temporary data folder.");
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "zellora-XXXXXX";
};

Driver::Driver(const DriverOptions& options)
    : temporary_(options.dataDir.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      size_(options.size),
      device_({.dataDir = temporary_ ? temporary_->path : options.dataDir,
               .settingsFile = options.settingsFile,
               .headless = true}) {
  // Time and shared random numbers get their fixed start before the app is constructed, so its
  // constructor already sees them.
  Clock::Set(options.now);
  Random::Shared() = Random(options.seed);
  device_.OpenStorage();
  app_.emplace(device_).stage().SetPixelSize({size_.width, size_.height});
}

Driver::~Driver() = default;

App& Driver::app() {
  // Once Quit has emptied the optional, callers get a reason here instead of reading a missing
  // app.
  if (!app_) throw std::logic_error("the game has quit");
  return *app_;
}

void Driver::Launch() {
  // The flag is set before the launch is tried, so a launch that throws cannot be repeated either.
  if (std::exchange(launched_, true)) throw std::logic_error("the game is already running");
  app().Launch();
  Frame();
}

void Driver::Frame() {
  // A request takes real time, and the game's time-outs must not run ahead of it.
  if (device_.http().IsBusy())
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameTime));
  // The clock moves first, so the game's frame already sees the new time.
  Clock::Advance(kFrameTime);
  app().Frame(kFrameTime);
  // Quit destroys the app, so it has to wait until the app's own Frame has returned.
  if (app_->WantsToQuit()) Quit();
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 1 second is 60, and 0.008 is none. Testing app_ ends the wait quietly
  // when a frame makes the game quit.
  for (long frames = std::lround(seconds / kFrameTime); frames > 0 && app_; --frames) Frame();
}

void Driver::Send(const WindowEvent& event) {
  app().Handle(event);
  Frame();
}

// Send runs a frame each time, so press and release fall into different frames. If the press makes
// the game quit, sending the release throws.
void Driver::Tap(Vec2 point) {
  Send(PointerEvent(Type::PointerDown, point));
  Send(PointerEvent(Type::PointerUp, point));
}

void Driver::Tap(const std::string& path) { Tap(Inspect::PointOf(path)); }

void Driver::Shot(const std::string& file) {
  // Both objects are kept for later shots. Until the first one, AddStats reports 0 texture bytes
  // and draw calls.
  if (!window_) renderer_.emplace(window_.emplace(size_).renderer());
  renderer_->Build(app().stage());
  renderer_->Draw();
  if (!window_->SavePng(file)) throw std::runtime_error("cannot write " + file);
}

void Driver::Quit() { app_.reset(); }

Json Driver::Execute(const std::string& line) {
  Json answer = Json().Set("ok", true);
  Json::Array errors;
  try {
    const auto [command, rest] = Split(line);
    Run(command, rest, answer);
  } catch (const std::exception& error) {
    answer.Set("ok", false).Set("reason", error.what());
  }
  // Collected after a failed command too. Errors listed here do not turn "ok" to false by
  // themselves.
  for (std::string& error : TakeErrors()) errors.emplace_back(std::move(error));
  return answer.Set("errors", std::move(errors));
}

void Driver::Run(const std::string& command, const std::string& rest, Json& answer) {
  // Preferences belong to the device, not the app, so "set" and "get" also work before the launch
  // and after a quit.
  Preferences& preferences = device_.preferences();
  if (command == "set") {
    const auto [key, value] = Split(rest);
    // The value is read as JSON, so a string needs its quotes, and it may contain spaces because
    // only the first one ends the key.
    preferences.Set(key, Json::Parse(value));
    preferences.Commit();
    answer.Set("value", preferences.Get(key));
  } else if (command == "get")
    answer.Set("value", preferences.Get(rest));
  else if (command == "launch")
    Launch();
  else if (command == "wait")
    Wait(Json::Parse(rest).AsDouble());
  else if (command == "skip")
    Clock::Advance(Json::Parse(rest).AsDouble());
  else if (command == "tap")
    TryPoint(rest) ? Tap(*TryPoint(rest)) : Tap(rest);
  else if (command == "down")
    Send(PointerEvent(Type::PointerDown, TryPoint(rest)));
  else if (command == "move")
    Send(PointerEvent(Type::PointerMove, TryPoint(rest)));
  else if (command == "up")
    Send(PointerEvent(Type::PointerUp, TryPoint(rest)));
  else if (command == "back")
    Send({Type::Back});
  else if (command == "type")
    Send({.type = Type::Text, .text = rest});
  else if (command == "background")
    Send({Type::Background});
  else if (command == "foreground")
    Send({Type::Foreground});
  else if (command == "quit")
    Quit();
  else if (command == "look")
    Inspect::Look(answer);
  else if (command == "board")
    AddReport("board", answer);
  else if (command == "shot")
    Shot(rest);
  else if (command == "stats")
    AddStats(answer);
  else
    throw std::invalid_argument("unknown command " + command);
}

void Driver::AddStats(Json& answer) {
  answer.Set("nodes", app().stage().CountNodes())
      .Set("tweens", app().stage().tweens().Count())
      .Set("listeners", DispatcherMgr::CountListeners())
      .Set("texture_bytes", static_cast<int64_t>(renderer_ ? renderer_->textureBytes() : 0))
      .Set("draw_calls", static_cast<int64_t>(renderer_ ? renderer_->frame().batches.size() : 0));
}

void Driver::AddReport(const std::string& name, Json& answer) {
  const Json report = Reports::Get(name);
  // The fields land at the top level of the answer, beside "ok".
  for (const auto& [field, value] : report.AsObject()) answer.Set(field, value);
}

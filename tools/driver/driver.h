#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "engine/draw/renderer.h"
#include "platform/date_time.h"
#include "platform/json.h"

struct DriverOptions {
  /// Empty: a temporary folder that goes with the driver.
  std::string dataDir;
  std::string settingsFile;
  uint64_t seed = 1;
  platform::DateTime now{2027, 1, 4, 10, 0, 0};
  platform::PixelSize size{720, 1280};
};

/// The real game without a window, on a virtual clock. Points are window pixels from the top left.
/// A request that cannot be carried out throws.
class Driver {
 public:
  explicit Driver(const DriverOptions& options);
  ~Driver();

  /// One line of the protocol in docs/testing.md, and its answer.
  platform::Json Execute(const std::string& line);
  bool HasQuit() const { return !app_; }

  void Launch();
  void Wait(double seconds);
  void Tap(engine::Vec2 point);
  /// By a node's path, or any end of it that only one reachable node has.
  void Tap(const std::string& path);
  /// Hands over an event and runs a frame.
  void Send(const platform::WindowEvent& event);
  void Shot(const std::string& file);
  void Quit();

  App& app();

 private:
  struct TemporaryFolder;

  void Frame();
  void Run(const std::string& command, const std::string& rest, platform::Json& answer);
  void AddStats(platform::Json& answer);
  /// Adds the members of what the game reports under that name.
  void AddReport(const std::string& name, platform::Json& answer);

  std::unique_ptr<TemporaryFolder> temporary_;
  platform::PixelSize size_;
  platform::Device device_;
  std::optional<platform::Window> window_;
  std::optional<engine::Renderer> renderer_;
  std::optional<App> app_;
  bool launched_ = false;
};

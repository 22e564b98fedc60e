#pragma once

#include "engine/scene/stage.h"
#include "platform/device.h"
#include "platform/window.h"

/// The game on a device, without a window or a clock of its own: the real program and the driver
/// both feed it events and frames.
class App {
 public:
  /// The device must have its storage open.
  explicit App(platform::Device& device) : device_(device) {}
  /// Goes to the background first, which is when the game saves.
  ~App();

  void Launch();
  void Handle(const platform::WindowEvent& event);
  void Frame(double deltaTime);

  engine::Stage& stage() { return stage_; }
  bool IsInBackground() const { return inBackground_; }
  bool WantsToQuit() const { return device_.quitRequested(); }

 private:
  void SetBackground(bool background);
  void ReportStorageTrouble();

  platform::Device& device_;
  engine::Stage stage_;
  bool inBackground_ = false;
};

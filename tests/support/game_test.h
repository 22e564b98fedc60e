#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/scene/stage.h"
#include "framework/prelude.h"

/// A device with an empty data folder and a stage, on the driver's clock. Any recorded error that
/// the test has not taken fails it. Run these through ctest: each needs a process of its own.
class GameTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The boot scene with an empty screen: enough for dialogs, sounds and texts.
  void Boot();
  /// The whole start-up, as far as a main menu that takes taps.
  void LaunchToMenu();
  void Wait(double seconds) { driver.Wait(seconds); }
  void Step() { Wait(1.0 / 60); }
  void Tap(const std::string& path) { driver.Tap(path); }
  void Back() { driver.Send({WindowEvent::Type::Back}); }

  /// A tree from a template's text, under the stage's root.
  Node& Build(const std::string& json);
  /// The open dialogs' names, bottom to top.
  std::vector<std::string> Dialogs();
  /// The shown text whose path ends so; empty without one.
  std::string TextAt(const std::string& path);
  /// The first live component of type T on the stage whose path holds `under`, or null.
  template <class T>
  T* Find(const std::string& under = "") {
    T* found = nullptr;
    Stage::Get().root().Walk([&](Node& node) {
      if (!found && node.IsLive() && node.Path().find(under) != std::string::npos)
        found = node.Get<T>();
    });
    return found;
  }

  Driver driver{{}};
};

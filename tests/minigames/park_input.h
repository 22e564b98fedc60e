#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/scene/stage.h"

/// Sends a pointer command ("down", "move", "up") at a world point through the driver, as a
/// finger on the window would.
inline void SendAt(Driver& driver, const std::string& command, engine::Vec2 world) {
  const engine::Vec2 pixel = engine::Stage::Get().worldToPixels() * world;
  const platform::Json answer = driver.Execute(fmt::format("{} {} {}", command, pixel.x, pixel.y));
  ASSERT_TRUE(answer["ok"].AsBool()) << answer.Dump();
}

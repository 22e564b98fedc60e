#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Something that keeps the game from starting. Its message is meant for the player.
class StartupError final : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Lines about things that are expected to happen now and then: a failed request, a damaged file.
namespace Log {
void SetEnabled(bool enabled);
bool IsEnabled();
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
/// The latest lines, kept even while the output is off.
const std::vector<std::string>& Recent();
}  // namespace Log

/// Records a defect of the game itself. Play goes on, but any test that meets one fails.
void RecordError(std::string message);
std::vector<std::string> TakeErrors();

/// Runs game code from a dispatch loop, which must outlive whatever that code throws.
template <class F>
void Guarded(std::string_view where, F&& run) {
  try {
    run();
  } catch (const std::exception& error) {
    RecordError(std::string(where) + ": " + error.what());
  }
}

}  // namespace platform

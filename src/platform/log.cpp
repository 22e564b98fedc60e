/*
 * Every line, whatever its level, passes through one function that keeps it in a bounded list of
 * recent lines and prints it to stderr when output is on. Defects take the same path and are also
 * held in a second list until a caller takes them.
 */
#include "platform/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr size_t kKeptLines = 200;

bool g_enabled = true;
std::vector<std::string> g_recent;
std::vector<std::string> g_errors;

void Write(std::string_view level, std::string_view line) {
  // Looked up once, at the first line logged. While the variable is present, even empty,
  // SetEnabled(false) does not silence stderr.
  static const bool forced = std::getenv("ZELLORA_LOG") != nullptr;
  if (g_recent.size() == kKeptLines) g_recent.erase(g_recent.begin());
  g_recent.emplace_back(line);
  if (g_enabled || forced) std::fputs(fmt::format("[{}] {}\n", level, line).c_str(), stderr);
}

}  // namespace

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::IsEnabled() { return g_enabled; }
void Log::Info(std::string_view line) { Write("info", line); }
void Log::Warning(std::string_view line) { Write("warning", line); }
void Log::Error(std::string_view line) { Write("error", line); }
const std::vector<std::string>& Log::Recent() { return g_recent; }

void RecordError(std::string message) {
  Write("defect", message);
  // Nobody collects them in a player's run; the first ones are those that explain the rest.
  if (g_errors.size() < kKeptLines) g_errors.push_back(std::move(message));
}

std::vector<std::string> TakeErrors() { return std::exchange(g_errors, {}); }

}  // namespace platform

/*
 * Wraps text in console markup and runs a stopwatch that can pause. All callers share that one
 * stopwatch: ms_counted holds the time of finished stretches, and ms_started is set only while a
 * stretch is running.
 */
#include "framework/util/m_debug.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::nanoseconds ms_counted{0};
std::optional<Clock::time_point> ms_started;

const char* ColorName(MDebug::Color color) {
  static constexpr std::array names{"green", "black", "blue", "cyan", "white", "yellow", "red"};
  return names.at(static_cast<size_t>(color));
}

}  // namespace

std::string MDebug::Message(const std::string& message, Color color, bool bold, bool italic) {
  std::string text = fmt::format("<color={}>{}</color>", ColorName(color), message);
  if (bold) text = "<b>" + text + "</b>";
  if (italic) text = "<i>" + text + "</i>";
  return text;
}

std::string MDebug::Title(const std::string& title, int level, Color color) {
  // Each level indents by two and shortens both rules by two: level 1 has 2 spaces and 14 signs a
  // side. From level 8 on the rules are empty.
  const std::string rule = Character(16 - 2 * level);
  return Message(Space(2 * level) + rule + title + rule, color);
}

std::string MDebug::Character(int number, const std::string&) {
  return std::string(std::max(number, 0), '=');
}

void MDebug::_log(const std::string& message, bool error) {
  // Never the standard output, which may carry a protocol.
  std::fprintf(stderr, "%s%s\n", error ? "error: " : "", message.c_str());
}

void MDebug::WatchStart() {
  if (!ms_started) ms_started = Clock::now();
}

void MDebug::WatchRStart() {
  ms_counted = {};
  ms_started = Clock::now();
}

int64_t MDebug::WatchEnd() {
  // Clearing the start as it is read means a second call adds nothing and returns the same total.
  if (ms_started) ms_counted += Clock::now() - *std::exchange(ms_started, std::nullopt);
  return std::chrono::duration_cast<std::chrono::milliseconds>(ms_counted).count();
}

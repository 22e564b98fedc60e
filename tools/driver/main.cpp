/*
 * Reads commands from standard input and writes a JSON answer for each to standard output.
 * ReadOptions checks the arguments before the driver is made. A failed command is answered and the
 * loop goes on, while a failure at start-up ends the process with 1.
 */
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "driver/driver.h"
#include "platform/log.h"

namespace {

using namespace platform;

DriverOptions ReadOptions(int argc, char** argv) {
  auto given =
      ParseCommandLine(argc, argv, {"--data-dir", "--settings", "--seed", "--now", "--size"}, {});
  DriverOptions options{.dataDir = given["--data-dir"], .settingsFile = given["--settings"]};
  if (given.contains("--seed") && std::sscanf(given["--seed"].c_str(), "%lu", &options.seed) != 1)
    throw StartupError("--seed takes a whole number.");
  if (given.contains("--now")) {
    const std::optional<DateTime> now = DateTime::TryParse(given["--now"]);
    if (!now) throw StartupError("--now takes a time like 2027-01-04T10:00:00.");
    options.now = *now;
  }
  PixelSize& size = options.size;
  // Both numbers must be read and be at least 1: "720" yields only one and "0x5" has no width, so
  // both are refused.
  if (given.contains("--size") &&
      (std::sscanf(given["--size"].c_str(), "%dx%d", &size.width, &size.height) != 2 ||
       size.width < 1 || size.height < 1))
    throw StartupError("--size takes a size like 720x1280.");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Driver driver(ReadOptions(argc, argv));
    // HasQuit is tested before reading, so after a quit no further line is waited for.
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
      if (!line.empty()) std::cout << driver.Execute(line).Dump() << std::endl;
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "zellora_driver: " << error.what() << '\n';
    return 1;
  }
}

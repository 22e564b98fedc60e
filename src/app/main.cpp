/*
 * Turns the command line into a running game: the options choose the folders, the device and
 * window are made from them, and the loop runs until it returns. Any standard exception on the way
 * ends in one line on stderr and exit status 1.
 */
#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"
#include "app/window_loop.h"
#include "platform/facts.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

constexpr const char* kHelp = R"(Usage: zellora [OPTION]...
Link equal tiles by a path of at most three segments, against the clock.

  --data-dir DIR   keep the profile in DIR instead of $XDG_DATA_HOME/zellora
  --settings FILE  read FILE instead of $XDG_CONFIG_HOME/zellora/settings.json
  --version        print the version
  --help           print this text
)";

void Run(int argc, char** argv) {
  using namespace platform;
  // Not const, because the lookups below add an empty string for an option that was not given. An
  // unknown option throws here, even beside --help.
  auto options =
      ParseCommandLine(argc, argv, {"--data-dir", "--settings"}, {"--version", "--help"});
  if (options.contains("--help")) return fmt::print("{}", kHelp);
  if (options.contains("--version"))
    return fmt::print("{} {}\n", Facts::ProductName(), Facts::Version());

  // In this order a start that fails has written nothing.
  Device device({.dataDir = options["--data-dir"], .settingsFile = options["--settings"]});
  Window window(Facts::ProductName());
  device.OpenStorage();
  window.SetIcon(device.resources().PathOf("Kit/app_icon.png"));
  // Made last and so destroyed first: its destructor still uses the device, whose storage must
  // already be open.
  App app(device);
  RunInWindow(app, window);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Run(argc, argv);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zellora: {}\n", error.what());
    return 1;
  }
}

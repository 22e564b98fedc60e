// How long the game takes from the start of its process to a main menu that takes taps, and how
// much memory it has held by then, beside the least that any program takes to show a window. Each
// is started as a player starts it, in a window on a virtual X display: the release game with a
// fresh data folder and no servers set, until it reports the menu taking taps; a bare SDL window of
// the same size, until its first cleared frame is presented. They start in turn, several times,
// so that one slow start does not decide.

#include <fmt/core.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "bench.h"
#include "child.h"

namespace {

constexpr int kRuns = 7;
constexpr double kTimeFactorLimit = 4;
// The loading screen's timed steps and its fade take 23 frames, about 0.38 s, on any machine; on
// a desktop whose bare window shows in a tenth of a second that alone is 4 times as long. So the
// limit is 4 times the bare window, but never less than the second that this comes to on a phone.
constexpr double kLeastTimeLimit = 1000;
constexpr double kMemoryLimit = 80;
constexpr double kMostSeconds = 30;
// Nine tenths of its height is more than 1280 pixels, so the game's own rule gives it a window of
// 720x1280, the size of the frame table.
constexpr const char* kScreen = "1080x1920x24";

std::string Beside(const std::string& program) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

std::string LastLine(const std::string& file) {
  std::ifstream in(file);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last;
}

struct Start {
  double milliseconds = 0;
  double megabytes = 0;
  /// The window's size in pixels, as the program reported it.
  std::string size;
};

/// The child's first report; when there is none, what it said last says why.
std::string FirstReport(Child& child, const Child::Options& options) {
  try {
    return child.ReadLine(kMostSeconds);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", error.what(), LastLine(options.errorFile)));
  }
}

/// Starts the program, times it to its report and asks it to quit.
Start TimeStart(const Child::Options& options) {
  const auto spawned = Steady::now();
  Child child(options);
  const std::string line = FirstReport(child, options);
  const double milliseconds = MillisecondsSince(spawned);
  const double megabytes = child.PeakMegabytes();
  const Child::End end = child.Stop();
  if (!line.starts_with("ready ") || !end.IsClean())
    throw std::runtime_error(fmt::format("{} reported '{}' and ended with status {}: {}",
                                         options.program, line, end.status,
                                         LastLine(options.errorFile)));
  return {milliseconds, megabytes, line.substr(6)};
}

/// A new temporary folder, which goes with the object.
class Folder {
 public:
  explicit Folder(const std::string& prefix) : path_(prefix + "-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  Folder(const Folder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct Runs {
  std::vector<double> milliseconds, megabytes;
  std::string size;

  void Add(const Start& start) {
    milliseconds.push_back(start.milliseconds);
    megabytes.push_back(start.megabytes);
    size = start.size;
  }
};

void PrintLine(const std::string& name, const std::string& bare, const std::string& game,
               const std::string& against, const std::string& limit, bool within) {
  fmt::print("{:<34} {:>11} {:>10} {:>11} {:>8}{}\n", name, bare, game, against, limit,
             within ? "" : "  over its limit");
}

bool TimeStarts() {
  const Folder folder(std::filesystem::temp_directory_path() / "zellora-startup");
  const Child::Options server{.program = "Xvfb",
                              .arguments = {"-displayfd", std::to_string(Child::kReportDescriptor),
                                            "-screen", "0", kScreen, "-nolisten", "tcp"},
                              .errorFile = folder.path() + "/display.txt"};
  Child display(server);
  const std::string screen = "DISPLAY=:" + FirstReport(display, server);
  // The bench's own rows draw offscreen; these go to the display.
  const std::vector<std::string> environment{
      screen, "SDL_VIDEODRIVER", "WAYLAND_DISPLAY",
      fmt::format("ZELLORA_READY_FD={}", Child::kReportDescriptor)};

  Runs bare, game;
  for (int i = 0; i < kRuns; ++i) {
    // A folder of its own for each run of the game, as a new player's would be.
    const Folder run(folder.path() + "/run");
    Child::Options options{.program = Beside("zellora"),
                           .arguments = {"--data-dir", run.path() + "/data"},
                           .environment = environment,
                           .errorFile = run.path() + "/errors.txt"};
    // Nor does a settings file of the user's set a server.
    options.environment.push_back("XDG_CONFIG_HOME=" + run.path());
    game.Add(TimeStart(options));
    const std::string size = game.size;
    options.program = Beside("zellora_bare_window");
    options.arguments = {size.substr(0, size.find('x')), size.substr(size.find('x') + 1)};
    bare.Add(TimeStart(options));
  }

  const double bareTime = Figure::Of(bare.milliseconds).median;
  const double gameTime = Figure::Of(game.milliseconds).median;
  const double bareMemory = Figure::Of(bare.megabytes).median;
  const double gameMemory = Figure::Of(game.megabytes).median;
  const double timeLimit = std::max(bareTime * kTimeFactorLimit, kLeastTimeLimit);
  const bool quickEnough = gameTime <= timeLimit;
  const bool smallEnough = gameMemory <= bareMemory + kMemoryLimit;
  PrintLine("start-up", "bare window", "game", "against it", "limit", true);
  PrintLine("to a menu that takes taps (ms)", fmt::format("{:.1f}", bareTime),
            fmt::format("{:.1f}", gameTime), fmt::format("{:.2f}x", gameTime / bareTime),
            fmt::format("{:.0f}", timeLimit), quickEnough);
  PrintLine("peak memory (MB)", fmt::format("{:.1f}", bareMemory),
            fmt::format("{:.1f}", gameMemory), fmt::format("{:+.1f}", gameMemory - bareMemory),
            fmt::format("+{}", kMemoryLimit), smallEnough);
  fmt::print(
      "Medians of {} starts of each, in turn, at {} on a virtual X display: the game from its "
      "process's start until the window shows the main menu taking taps, the bare window until its "
      "first frame is presented. Peak memory is the high-water mark of the resident set by "
      "then.\n\n",
      kRuns, game.size);
  return quickEnough && smallEnough;
}

}  // namespace

BENCH_TABLE(TimeStarts);

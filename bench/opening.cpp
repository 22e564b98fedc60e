// How long the game's own work takes when a screen or a dialog opens: building its template with
// the creation hooks, the first frame (start, update, layout) and the first build of its batches,
// which is where its texts are laid out. Each is opened as the game opens it, from a started game,
// many times over after one open that loads its pictures and glyphs.

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>

#include "app/app.h"
#include "bench.h"
#include "dialog_openers.h"
#include "engine/draw/renderer.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace {

using namespace engine;

constexpr int kOpens = 30;
constexpr double kFrameTime = 1.0 / 60;
constexpr double kDialogLimit = 8;
constexpr double kScreenLimit = 16;
constexpr int kMostSettles = 60;

struct Result {
  std::string name;
  double limit = 0;
  Figure build, update, batch, total;
  /// Recorded while it opened and closed: a defect that the table should not hide.
  int errors = 0;
  std::string firstError;

  bool IsWithinLimit() const { return total.median <= limit; }
};

/// The window that the bench draws in, so that the first build of batches makes real glyph pages.
SDL_Renderer* BenchTarget() {
  SDL_Renderer* target = SDL_GetRenderer(SDL_GetWindowFromID(1));
  if (!target) throw std::runtime_error("the bench's window has no renderer");
  return target;
}

class Opener {
 public:
  Opener() : renderer_(BenchTarget()) {}

  /// A frame as the game's loop runs it, but for drawing.
  void Frame() {
    Update();
    renderer_.Build(Stage::Get());
  }
  void Run(double seconds) {
    const long frames = std::lround(seconds / kFrameTime);
    for (long frame = 0; frame < frames; ++frame) Frame();
  }

  void SettleOnMenu() {
    for (int i = 0; SceneMgr::IsSwitching() || SceneMgr::sCurSceneName != "MainScene"; ++i) {
      if (i == kMostSettles)
        throw std::runtime_error("the game stays on " + SceneMgr::sCurSceneName);
      Run(0.5);
    }
  }

  /// Opens with `open` and tidies up with `close`, once to load what it shows and then `kOpens`
  /// times to measure.
  Result Measure(std::string name, double limit, const std::function<Node&()>& open,
                 const std::function<void(Node&)>& close) {
    std::vector<double> build, update, batch, total;
    Result result{std::move(name), limit};
    for (int i = -1; i < kOpens; ++i) {
      const auto start = Steady::now();
      Node& opened = open();
      const double built = MillisecondsSince(start);
      Update();
      const double updated = MillisecondsSince(start);
      renderer_.Build(Stage::Get());
      const double done = MillisecondsSince(start);
      close(opened);
      const std::vector<std::string> errors = TakeErrors();
      if (result.errors == 0 && !errors.empty()) result.firstError = errors.front();
      result.errors += static_cast<int>(errors.size());
      if (i < 0) continue;
      build.push_back(built);
      update.push_back(updated - built);
      batch.push_back(done - updated);
      total.push_back(done);
    }
    result.build = Figure::Of(build);
    result.update = Figure::Of(update);
    result.batch = Figure::Of(batch);
    result.total = Figure::Of(total);
    return result;
  }

 private:
  void Update() {
    Device::Get().BeginFrame();
    Stage::Get().Update(kFrameTime);
    Device::Get().EndFrame();
  }

  Renderer renderer_;
};

std::vector<std::string> Templates(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& file : Files::List(Device::Get().resources().folder()))
    if (file.starts_with(folder + "/") && file.ends_with(".json"))
      found.push_back(file.substr(0, file.size() - 5));
  std::sort(found.begin(), found.end());
  return found;
}

/// The templates of Prefab/ whose root is a dialog; the rest are pieces of screens and dialogs.
std::vector<std::string> Dialogs() {
  std::vector<std::string> dialogs;
  for (const std::string& path : Templates("Prefab"))
    if (BuildTemplate(path)->Get<DialogBase>()) dialogs.push_back(path);
  return dialogs;
}

/// Closes the dialogs that opened after the first `count`, and with them any that they opened.
void CloseDialogsFrom(size_t count) {
  std::vector<Ref<Node>>& dialogs = SceneMgr::showingDialogs;
  for (size_t i = count; i < dialogs.size(); ++i)
    if (dialogs[i]) dialogs[i]->Destroy();
  if (dialogs.size() > count) dialogs.resize(count);
}

/// The screens, each with the main menu in between: a screen is always opened from another.
std::vector<Result> OpenScreens(Opener& opener) {
  std::vector<Result> results;
  for (const std::string& path : Templates("_ScenePrefab")) {
    const std::string name = path.substr(path.find('/') + 1);
    // The loading screen sets up the profile, which a run does once.
    if (name == "LoadingScene") continue;
    const auto open = [&]() -> Node& { return SceneMgr::LoadScene(name); };
    const auto close = [&](Node&) {
      opener.Run(0.5);
      SceneMgr::LoadScene("MainScene");
      // The start-up that the loading screen begins must be over before the next open.
      opener.SettleOnMenu();
      CloseDialogsFrom(0);
      opener.Frame();
    };
    results.push_back(opener.Measure(path, kScreenLimit, open, close));
  }
  return results;
}

void GoTo(Opener& opener, const std::string& screen) {
  if (SceneMgr::sCurSceneName != screen) SceneMgr::LoadScene(screen);
  opener.Run(1);
  CloseDialogsFrom(0);
  opener.Frame();
}

std::vector<Result> OpenDialogs(Opener& opener) {
  std::map<std::string, std::vector<std::pair<std::string, DialogOpener::Open>>> byScreen;
  for (const std::string& path : Dialogs()) {
    const auto special = DialogOpeners().find(path);
    DialogOpener how = special == DialogOpeners().end() ? DialogOpener() : special->second;
    if (!how.open)
      how.open = [](const std::string& path) -> Node& {
        return SceneMgr::AddNode<DialogBase>(path).node();
      };
    byScreen[how.screen].emplace_back(path, how.open);
  }
  std::vector<Result> results;
  for (const auto& [screen, dialogs] : byScreen) {
    GoTo(opener, screen);
    for (const auto& [path, open] : dialogs) {
      size_t before = 0;
      const auto opening = [&, &path = path, &open = open]() -> Node& {
        before = SceneMgr::showingDialogs.size();
        return open(path);
      };
      const auto close = [&](Node& dialog) {
        CloseDialogsFrom(before);
        if (!dialog.IsDestroyed()) dialog.Destroy();
        opener.Frame();
      };
      results.push_back(opener.Measure(path, kDialogLimit, opening, close));
    }
  }
  GoTo(opener, "MainScene");
  return results;
}

void Print(std::vector<Result> results) {
  std::sort(results.begin(), results.end(),
            [](const Result& a, const Result& b) { return a.total.median > b.total.median; });
  fmt::print("{:<44} {:>13} {:>13} {:>13} {:>13} {:>6} {:>6}\n", "opening", "build", "first frame",
             "first batch", "whole", "limit", "errors");
  const auto figure = [](const Figure& f) {
    return fmt::format("{:.2f} / {:.2f}", f.median, f.p99);
  };
  for (const Result& result : results)
    fmt::print("{:<44} {:>13} {:>13} {:>13} {:>13} {:>6} {:>6}{}\n", result.name,
               figure(result.build), figure(result.update), figure(result.batch),
               figure(result.total), result.limit, result.errors,
               result.IsWithinLimit() ? "" : "  over its limit");
  fmt::print(
      "Milliseconds, median / 99th percentile of {} opens each, slowest first, after one open that "
      "loads the pictures. Limits: {} ms for a dialog, {} ms for a screen.\n",
      kOpens, kDialogLimit, kScreenLimit);
  for (const Result& result : results)
    if (result.errors > 0) fmt::print("{}: {}\n", result.name, result.firstError);
  fmt::print("\n");
}

/// The real start-up, as far as a quiet main menu.
void StartGame(Node& root, Opener& opener) {
  Global::SetUp();
  Instantiate("Boot", root);
  opener.SettleOnMenu();
  opener.Run(1);
  CloseDialogsFrom(0);
  opener.Frame();
  TakeErrors();
}

// The start-up sets up the profile, the tables and the managers, which a process does once, and the
// opens leave them as a player's taps would. So this table runs in a process of its own: the frame
// rows set them up by hand, which must not come before this start-up, and they measure their
// scenes on a profile that these opens have not changed.
bool OpenEverything() {
  App app(Device::Get());
  app.stage().SetPixelSize({720, 1280});
  Opener opener;
  StartGame(app.stage().root(), opener);
  std::vector<Result> results = OpenScreens(opener);
  for (Result& dialog : OpenDialogs(opener)) results.push_back(std::move(dialog));
  Print(results);
  return std::all_of(results.begin(), results.end(),
                     [](const Result& result) { return result.IsWithinLimit(); });
}

}  // namespace

BENCH_TABLE_ALONE(OpenEverything);

// Plays the level road as a player of a steady pace would, on several seeds, and says which
// levels such a player fails to win or to win with three stars. Run by hand after tuning levels;
// docs/levels.md gives the command and what it showed. With --challenge it plays the challenge
// levels instead, by their ids, each on its own.

#include <fmt/core.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <vector>

#include "app/command_line.h"
#include "board/level_mgr/level_mgr.h"
#include "board/levels/level_config.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "data/storage.h"
#include "driver/driver.h"
#include "flow/challenge/challenge_mgr.h"
#include "framework/global.h"
#include "level_play.h"
#include "platform/log.h"

namespace {

using namespace platform;

struct Options {
  double pace = 1.5;
  int seeds = 10;
  /// Level numbers as the player sees them; the first is the scripted tutorial, never played.
  int first = 2;
  int last = 0;
  /// Levels won on fewer seeds are listed.
  int need = 9;
  bool every = false;
  bool challenge = false;
};

/// The results of one level over the seeds.
struct Tally {
  int wins = 0;
  int best_stars = 0;
  double least_left = 1e9;
  std::map<std::string, int> lost;
};

int WholeNumber(const std::string& text, const char* option) {
  int value = 0;
  if (std::sscanf(text.c_str(), "%d", &value) != 1) {
    throw StartupError(fmt::format("{} takes a whole number.", option));
  }
  return value;
}

Options ReadOptions(int argc, char** argv) {
  auto given = ParseCommandLine(argc, argv, {"--pace", "--seeds", "--first", "--last", "--need"},
                                {"--every", "--challenge"});
  Options options;
  if (given.contains("--pace") && std::sscanf(given["--pace"].c_str(), "%lf", &options.pace) != 1)
    throw StartupError("--pace takes seconds per pair, like 1.5.");
  if (given.contains("--seeds")) options.seeds = WholeNumber(given["--seeds"], "--seeds");
  options.challenge = given.contains("--challenge");
  // The road's first level is its scripted tutorial; every challenge level can be played.
  const int lowest = options.challenge ? 1 : 2;
  options.first = lowest;
  if (given.contains("--first"))
    options.first = std::max(lowest, WholeNumber(given["--first"], "--first"));
  if (given.contains("--last")) options.last = WholeNumber(given["--last"], "--last");
  if (given.contains("--need")) options.need = WholeNumber(given["--need"], "--need");
  options.every = given.contains("--every");
  return options;
}

void Count(Tally& tally, const LevelRun& run) {
  tally.wins += run.won;
  tally.best_stars = std::max(tally.best_stars, run.stars);
  if (run.won) tally.least_left = std::min(tally.least_left, run.left);
  if (!run.won) ++tally.lost[run.lost];
}

/// A fresh player's difficulty, as a new profile has it.
void FreshDifficulty() {
  DataCenter::Difficulty& difficulty = *DB::Difficulty;
  difficulty.SetLevel(0);
  difficulty.SetFactor(0);
  difficulty.SetFailurelv(0);
  difficulty.SetFailureCount(0);
}

/// One seed: the road from its second level on, each level tried until it is won (a loss lowers
/// the difficulty, as in the game); the first try is the one that counts.
void PlayRoad(const Options& options, uint64_t seed, std::vector<Tally>& tallies) {
  Random& random = Random::Shared();
  FreshDifficulty();
  LevelMgr& level = *Global::pNorLevel;
  for (int index = 1; index < options.last; ++index) {
    Storage::SetMaxLevel(index);
    level.nCurLv = index;
    // Each level draws from a stream of its own, so that tuning one level leaves the others'
    // games as they were.
    random = Random(seed * 1000003 + static_cast<uint64_t>(index));
    for (int attempt = 0; attempt < 10; ++attempt) {
      level.SetRootLevelData();
      const LevelRun run = PlayLevel(options.pace, random);
      if (attempt == 0 && index + 1 >= options.first)
        Count(tallies[static_cast<size_t>(index)], run);
      if (run.won) {
        level.DifficultyLevelUp(static_cast<int>(run.left));
        break;
      }
      level.DifficultyLevelDown();
    }
  }
}

/// One seed: each challenge level once, as the map hands it to the board. Their times are fixed
/// in their table, so no difficulty carries from one to the next.
void PlayChallenge(const Options& options, uint64_t seed, std::vector<Tally>& tallies) {
  Random& random = Random::Shared();
  Challenge::ChallengeMgr& challenge = *Global::pChallenge;
  for (int id = options.first; id <= options.last; ++id) {
    challenge.cfg.lvIds = std::to_string(id);
    challenge.SetCurLv(0);
    challenge.SetRootLevelData();
    random = Random(seed * 1000003 + static_cast<uint64_t>(id));
    Tally& tally = tallies[static_cast<size_t>(id - 1)];
    Count(tally, PlayLevel(options.pace, random));
  }
}

std::string Losses(const Tally& tally) {
  std::string text;
  for (const auto& [why, count] : tally.lost) text += fmt::format(" {} {}", why, count);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = ReadOptions(argc, argv);
    Driver driver({});
    Global::SetUp();
    DB::Init();
    DataCfg::Init();
    LevelConfig::Load();
    Global::pLevel =
        options.challenge ? static_cast<LevelManagerBase*>(Global::pChallenge) : Global::pNorLevel;
    Global::isChallengeLv = options.challenge;
    const int levels = static_cast<int>(options.challenge ? LevelConfig::ayChallengeLevels.size()
                                                          : LevelConfig::ayLevels.size());
    if (options.last <= 0) options.last = levels;
    // Past its table the road plays generated levels; the challenge has only its table.
    if (options.challenge) options.last = std::min(options.last, levels);
    std::vector<Tally> tallies(static_cast<size_t>(options.last));
    for (int seed = 1; seed <= options.seeds; ++seed) {
      if (options.challenge)
        PlayChallenge(options, seed, tallies);
      else
        PlayRoad(options, seed, tallies);
    }

    fmt::print("{} s a pair, {} seeds, {} {} to {}\n", options.pace, options.seeds,
               options.challenge ? "challenge levels" : "levels", options.first, options.last);
    fmt::print("{:>5} {:>4} {:>5} {:>9}  lost\n", "level", "wins", "stars", "least left");
    int short_of_wins = 0, short_of_stars = 0, played = 0;
    for (int index = options.first - 1; index < options.last; ++index) {
      const Tally& tally = tallies[static_cast<size_t>(index)];
      const bool few = tally.wins < options.need;
      ++played;
      short_of_wins += few;
      short_of_stars += tally.best_stars < 3;
      if (!options.every && !few && tally.best_stars == 3) continue;
      fmt::print("{:>5} {:>4} {:>5} {:>9.0f} {}\n", index + 1, tally.wins, tally.best_stars,
                 tally.wins ? tally.least_left : 0.0, Losses(tally));
    }
    fmt::print("{} levels: {} won on fewer than {} seeds, {} never with three stars\n", played,
               short_of_wins, options.need, short_of_stars);
    driver.Quit();
    return short_of_wins == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "zellora_autoplay: " << error.what() << '\n';
    return 2;
  }
}

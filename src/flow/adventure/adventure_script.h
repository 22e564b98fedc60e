#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/rules/board.h"
#include "platform/json.h"

/// The event scripts of the adventure levels as plain values: what a script says, the tests of
/// its conditions against the board, and the running of a result chain. The screen's triggers
/// listen on the bus, call these and animate the results.
namespace Adventure {

enum class EnumTriggerType { None, InitSet, Eliminate, SlotKey, Connected };

/// A condition or result: its name and its parameter object.
struct ScriptStep {
  std::string name;
  platform::Json param;
};

struct TriggerCfg {
  EnumTriggerType kType = EnumTriggerType::None;
  int nID = 0;
  std::vector<ScriptStep> conditions;
  std::vector<ScriptStep> results;
};

/// The names that have a behaviour.
bool IsKnownCondition(const std::string& name);
bool IsKnownResult(const std::string& name);

/// The triggers of a script, in its order. A trigger of an unknown kind, or with an unknown
/// condition, is left out; results stop before the first unknown one. Each is logged, and the
/// level plays on without it. Throws std::invalid_argument when the text is not a script at all.
std::vector<TriggerCfg> ParseScript(std::string_view text);

/// A path found by a condition, from its start cell to its end cell, as board positions.
using CornerPath = std::vector<linkboard::Loc>;

/// `EliminateNum`: the event's count of removed pairs is the parameter's.
bool EliminateNumHolds(const platform::Json& param, const platform::Json& event);
/// `SlotLink`: the first end cell with a path from the start cell gives its path; none without.
/// Cells are numbered from 1 in grid order. An empty end list is a script error and throws.
std::optional<CornerPath> SlotLink(const platform::Json& param, const linkboard::Board& board);

/// What a tap on an event cell does under `TouchKey`.
struct TouchAnswer {
  enum class Selection { Keep, SelectStart, Clear };
  Selection selection = Selection::Keep;
  /// Set when the condition holds.
  std::optional<CornerPath> path;
};
/// `selected` tiles were selected before the tap on cell index `tapped` (from 0).
TouchAnswer TouchKey(const platform::Json& param, int selected, int tapped,
                     const linkboard::Board& board);

/// A tap on a cell of `tapped` type while a cell of `first` type is selected starts over only
/// between an event cell and a tile: two tiles may pair whether covered or not.
bool TapClearsSelection(SlotType first, SlotType tapped);

/// Runs results one after another. Each result is handed the continuation that starts the
/// next; one that never calls it ends the chain. After the last, `finished` runs when set. Running
/// the chain again starts it over, and what the earlier run still had pending goes nowhere.
class ResultChain final {
 public:
  using Runner = std::function<void(const ScriptStep& result, std::function<void()> next)>;

  ResultChain(std::vector<ScriptStep> results, Runner runner);
  void Execute(std::function<void()> finished = {});

 private:
  void Next(int run);

  std::vector<ScriptStep> results_;
  Runner runner_;
  std::function<void()> finished_;
  int index_ = -1;
  int run_ = 0;
};

}  // namespace Adventure

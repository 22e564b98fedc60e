/*
 * Turns script text into triggers and answers their conditions without touching the screen.
 * ParseScript checks the names up front, so a chain holds only results listed here. The condition
 * tests read their cell numbers when they are called, so a bad cell shows up only then, as an
 * exception for the caller. ResultChain then walks the results, moving on when the runner calls
 * the continuation it was given.
 */
#include "flow/adventure/adventure_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "board/rules/path_find.h"
#include "platform/log.h"

namespace Adventure {

namespace {

using platform::Json;

// A condition name missing from this list drops its whole trigger; a missing result name only
// shortens the chain.
constexpr std::array kConditions = {"EliminateNum", "SlotLink", "TouchKey"};
// "Eliminate" is a name scripts may carry, but it has no behaviour: it stops its chain.
constexpr std::array kResults = {"Animation", "Delay",    "DrawPath",  "Failure",
                                 "Game",      "Skeleton", "Transform", "Victory"};

// Nothing maps to Connected, so a script cannot ask for it: the empty answer makes ParseScript
// leave the trigger out.
std::optional<EnumTriggerType> KindOf(const std::string& type) {
  if (type == "InitSet") return EnumTriggerType::InitSet;
  if (type == "Eliminate") return EnumTriggerType::Eliminate;
  if (type == "SlotKey") return EnumTriggerType::SlotKey;
  return std::nullopt;
}

// Pairs of name and parameters: ["Delay", {"time": 1}, "Victory", {}].
std::vector<ScriptStep> ReadSteps(const Json& trigger, const char* key) {
  std::vector<ScriptStep> steps;
  if (!trigger.IsObject() || !trigger.Has(key)) return steps;
  const Json::Array& items = trigger[key].AsArray();
  // An odd last entry has no parameters to go with it and is not read; the pairs before it stay.
  // An absent list gives no steps, which is valid.
  for (size_t i = 0; i + 1 < items.size(); i += 2)
    steps.push_back({items[i].AsString(), items[i + 1]});
  if (items.size() % 2 != 0)
    platform::Log::Error(fmt::format("An adventure {} list has an odd entry", key));
  return steps;
}

// Scripts count cells from 1: on a board of 20 cells, 1 becomes index 0 and 20 becomes 19, while 0
// and 21 throw.
linkboard::Loc CellLoc(const linkboard::Board& board, const Json& number) {
  const int index = number.AsInt() - 1;
  if (index < 0 || index >= board.Size())
    throw std::out_of_range(fmt::format("cell {} is off the board", index + 1));
  return board.LocOf(index);
}

// The order of the end list decides, not the length of the paths: a later end is tried only when
// the earlier ones cannot be reached. A bad cell after the first reachable end is therefore never
// noticed.
std::optional<CornerPath> FirstPath(const Json& param, const linkboard::Board& board) {
  const Json::Array& ends = param["end"].AsArray();
  if (ends.empty()) throw std::invalid_argument("a path condition without end cells");
  const linkboard::Loc start = CellLoc(board, param["start"]);
  for (const Json& end : ends) {
    std::vector<linkboard::Loc> path =
        PathFind::AStar::I().GetPathNoBoundary(board, start, CellLoc(board, end));
    if (!path.empty()) {
      // The search gives the path from its end, while callers expect it to begin at the start
      // cell.
      std::reverse(path.begin(), path.end());
      return path;
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsKnownCondition(const std::string& name) {
  return std::find(kConditions.begin(), kConditions.end(), name) != kConditions.end();
}

bool IsKnownResult(const std::string& name) {
  return std::find(kResults.begin(), kResults.end(), name) != kResults.end();
}

std::vector<TriggerCfg> ParseScript(std::string_view text) {
  const std::optional<Json> root = Json::TryParse(text);
  // Only text that is not a list fails as a whole; faults inside the list are caught for each
  // trigger.
  if (!root || !root->IsArray()) throw std::invalid_argument("an adventure script is a list");
  std::vector<TriggerCfg> triggers;
  for (const Json& node : root->AsArray()) {
    try {
      const std::string type = node["type"].AsString();
      const std::optional<EnumTriggerType> kind = KindOf(type);
      if (!kind) throw std::invalid_argument("unknown trigger \"" + type + "\"");
      TriggerCfg trigger;
      trigger.kType = *kind;
      trigger.nID = node.Has("id") ? node["id"].AsInt() : 0;
      trigger.conditions = ReadSteps(node, "condition");
      for (const ScriptStep& condition : trigger.conditions)
        if (!IsKnownCondition(condition.name))
          throw std::invalid_argument("unknown condition \"" + condition.name + "\"");
      trigger.results = ReadSteps(node, "result");
      const auto unknown = std::find_if(trigger.results.begin(), trigger.results.end(),
                                        [](const ScriptStep& r) { return !IsKnownResult(r.name); });
      if (unknown != trigger.results.end()) {
        platform::Log::Error(
            fmt::format("Adventure trigger {}: unknown result \"{}\"; its chain stops there",
                        trigger.nID, unknown->name));
        // Everything from the unknown name on goes: Delay, Eliminate, Victory leaves just Delay,
        // so no later result runs without the one it was meant to follow.
        trigger.results.erase(unknown, trigger.results.end());
      }
      // Added last, so a trigger that throws halfway leaves nothing behind.
      triggers.push_back(std::move(trigger));
    } catch (const std::exception& error) {
      platform::Log::Error(fmt::format("An adventure trigger is left out: {}", error.what()));
    }
  }
  return triggers;
}

// A count missing on either side makes the condition fail rather than throw.
bool EliminateNumHolds(const Json& param, const Json& event) {
  return event.IsObject() && event.Has("num") && param.Has("num") &&
         event["num"].AsInt() == param["num"].AsInt();
}

std::optional<CornerPath> SlotLink(const Json& param, const linkboard::Board& board) {
  return FirstPath(param, board);
}

// With start 3 and ends 7 and 9, a first tap on index 2 selects the start and a tap elsewhere
// changes nothing. Once something is selected, only index 6 or 8 looks for a path; another cell,
// or no path, clears the selection.
TouchAnswer TouchKey(const Json& param, int selected, int tapped, const linkboard::Board& board) {
  TouchAnswer answer;
  if (selected == 0) {
    if (tapped == param["start"].AsInt() - 1)
      answer.selection = TouchAnswer::Selection::SelectStart;
    return answer;
  }
  const Json::Array& ends = param["end"].AsArray();
  const bool isEnd = std::any_of(ends.begin(), ends.end(),
                                 [tapped](const Json& end) { return end.AsInt() - 1 == tapped; });
  if (isEnd) answer.path = FirstPath(param, board);
  if (!answer.path) answer.selection = TouchAnswer::Selection::Clear;
  return answer;
}

bool TapClearsSelection(SlotType first, SlotType tapped) {
  return (first == SlotType::Event) != (tapped == SlotType::Event);
}

ResultChain::ResultChain(std::vector<ScriptStep> results, Runner runner)
    : results_(std::move(results)), runner_(std::move(runner)) {}

void ResultChain::Execute(std::function<void()> finished) {
  finished_ = std::move(finished);
  // Next adds one before it reads, so the first result is number 0.
  index_ = -1;
  Next(++run_);
}

void ResultChain::Next(int run) {
  // A continuation carries the number of its run. If Execute is called again while run 1 waits on
  // a delay, run_ becomes 2 and the late Next(1) stops here.
  if (run != run_) return;
  index_ += 1;
  if (index_ < static_cast<int>(results_.size())) {
    // The continuation points at this chain, which must therefore outlive it, and each call moves
    // the chain on, so a runner should call it once per result. Called at once, it runs the next
    // result inside this call.
    runner_(results_[index_], [this, run] { Next(run); });
  } else if (finished_) {
    finished_();
  }
}

}  // namespace Adventure

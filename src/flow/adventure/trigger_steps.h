#pragma once

#include "flow/adventure/adventure_script.h"
#include "framework/prelude.h"

/// The conditions and results of the event scripts as live behaviour on the adventure board.
namespace Adventure {

struct TriggerEvent;

/// Whether `condition` holds for the event. A path condition that holds keeps its path for
/// `DrawPath`; `TouchKey` also selects the start cell or clears the selection. Throws on a
/// script error, such as a cell off the board.
bool CheckCondition(const ScriptStep& condition, const TriggerEvent& event);

/// What a running result works on: the node below which it finds its target, and the latch that
/// it holds while it plays.
struct ResultContext {
  Ref<Node> root;
  std::string sign;
};

/// Runs one result. `next` starts the one after it; a result that stops its chain never calls it.
void RunResult(const ScriptStep& result, const ResultContext& context, Action<> next);

/// The path that the last path condition found, from its start cell to its end cell.
const CornerPath& LastPath();

}  // namespace Adventure

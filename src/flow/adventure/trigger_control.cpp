/*
 * Connects the level's event script to the bus. On creation it parses the script and gives each
 * trigger a result chain; later a bus event is packed into a TriggerEvent, and Fire checks the
 * triggers of that kind and runs the chains whose conditions hold. The level number must be set
 * before creation, since it picks the script.
 */
#include "flow/adventure/trigger_control.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/game/game_scene_base.h"
#include "board/game/slot_control_base.h"
#include "board/game/slot_item.h"
#include "engine/scene/register.h"
#include "flow/adventure/adventure_level_mgr.h"
#include "flow/adventure/trigger_steps.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/loading/load_mgr.h"

namespace Adventure {
namespace {

// The board's latch that a kind's results hold while they play. Only a removal has one: the
// board waits for its results before it checks for a win or a dead end.
const char* SignOf(EnumTriggerType kind) {
  // Every kind but Eliminate gets the touch sign, InitSet included.
  return kind == EnumTriggerType::Eliminate ? "Trigger_Eliminate" : "Trigger_TouchSlotTypeEvent";
}

}  // namespace

struct TriggerControl::Trigger {
  TriggerCfg cfg;
  // On the heap the chain keeps its address, which its pending continuations point to, while the
  // trigger list grows.
  std::unique_ptr<ResultChain> chain;
};

void TriggerControl::OnCreate() {
  _clear_conditional_triggers();
  const std::string path = EventPath(Global::pAdvLevel ? Global::pAdvLevel->nCurLv : 0);
  const std::optional<std::string> text = LoadMgr::LoadText(path, "");
  if (!text) {
    RecordError("missing adventure script " + path);
    // Returns before listening, so a level without a script file never fires. A script that cannot
    // be parsed still listens, but with an empty list.
    return;
  }
  std::vector<TriggerCfg> script;
  try {
    script = ParseScript(*text);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The adventure script {} is left out: {}", path, error.what()));
  }
  for (TriggerCfg& cfg : script) {
    auto trigger = std::make_unique<Trigger>();
    const std::string sign = SignOf(cfg.kType);
    // The chain takes its own copy of the results, and so must be made before cfg is moved into
    // the trigger.
    trigger->chain = std::make_unique<ResultChain>(
        cfg.results, [this, sign](const ScriptStep& result, std::function<void()> next) {
          RunResult(result, {tfRoot, sign}, Owned(std::move(next)));
        });
    trigger->cfg = std::move(cfg);
    ayConditionalTriggers.push_back(std::move(trigger));
  }
  DispatcherMgr::On("Trigger_InitSet", this, &TriggerControl::OnInitSet);
  DispatcherMgr::On("Trigger_Eliminate", this, &TriggerControl::OnEliminate);
  DispatcherMgr::On("Trigger_TouchSlotTypeEvent", this, &TriggerControl::OnTouchSlot);
}

void TriggerControl::_clear_conditional_triggers() { ayConditionalTriggers.clear(); }

void TriggerControl::OnInitSet() { Fire(EnumTriggerType::InitSet, {}); }

void TriggerControl::OnEliminate(const std::string& text) {
  Fire(EnumTriggerType::Eliminate, {.text = text});
}

void TriggerControl::OnTouchSlot(int count, GameScene::SlotItem& slot) {
  // Scripts know cells and not tile ids, so the id becomes a board index, counted from 0.
  const int cell = Global::pMain->pSlotCtrl->board.IndexOfId(slot.nId);
  Fire(EnumTriggerType::SlotKey, {.count = count, .cell = cell});
}

void TriggerControl::Fire(EnumTriggerType kind, const TriggerEvent& event) {
  // Triggers of one kind fire from the last in the script to the first: of two for the same event,
  // the second goes first.
  for (auto it = ayConditionalTriggers.rbegin(); it != ayConditionalTriggers.rend(); ++it) {
    Trigger& trigger = **it;
    if (trigger.cfg.kType != kind) continue;
    try {
      // A trigger without conditions holds each time its event comes.
      const bool holds =
          std::all_of(trigger.cfg.conditions.begin(), trigger.cfg.conditions.end(),
                      [&event](const ScriptStep& step) { return CheckCondition(step, event); });
      // Firing again while the chain still plays starts it over, and the steps still waiting from
      // the earlier run are dropped.
      if (holds) trigger.chain->Execute();
    } catch (const std::exception& error) {
      // A fault of the script stops this trigger only; the level plays on.
      Log::Error(
          fmt::format("Adventure trigger {}: {}; its chain stops", trigger.cfg.nID, error.what()));
    }
  }
}

}  // namespace Adventure

REGISTER_COMPONENT(Adventure::TriggerControl, Component, tfRoot);

/*
 * Tests the conditions of the event scripts against the board and plays their results on nodes
 * below the given root. CheckCondition answers for one condition, and a path that it finds stays
 * in a variable here, where DrawPath and LastPath read it. RunResult looks a result up by name and
 * hands it `next`, the rest of the chain. A result goes on by calling `next`, at once or when its
 * clip or delay ends; one that cannot find its target returns without calling it. Results that
 * take time hold the latch named in the context meanwhile.
 */
#include "flow/adventure/trigger_steps.h"

#include <fmt/format.h>

#include <map>
#include <memory>

#include "board/game/game_scene_base.h"
#include "board/game/judge_control.h"
#include "board/game/slot_control_base.h"
#include "board/hud/combo_crl.h"
#include "board/hud/time_progress.h"
#include "flow/adventure/trigger_control.h"
#include "framework/anim/animation_control.h"
#include "framework/events/counter_mgr.h"
#include "framework/events/dispatcher_mgr.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tweens/tween_mgr.h"
#include "framework/util/m_math.h"

namespace Adventure {
namespace {

using platform::Json;

// Shared by all triggers: a path condition that holds overwrites it, and one that fails leaves the
// earlier path standing.
CornerPath ltCornerPos;

GameScene::SlotControlBase& Board() { return *Global::pMain->pSlotCtrl; }

bool Keep(std::optional<CornerPath> path) {
  if (!path) return false;
  ltCornerPos = std::move(*path);
  return true;
}

// The target of a result, which the script must name rightly: a missing one is a fault of the
// level and stops its chain.
Node* TargetNode(const ResultContext& context, const Json& param) {
  const std::string& path = param["target"].AsString();
  if (Node* found = context.root->Find(path)) return found;
  RecordError(fmt::format("An adventure result has no target \"{}\"", path));
  return nullptr;
}

// Adds to TargetNode the demand for a component of type T. On null the error is already recorded,
// so a caller only has to return, which ends the chain.
template <class T>
T* Target(const ResultContext& context, const Json& param) {
  Node* found = TargetNode(context, param);
  if (!found) return nullptr;
  T* component = found->Get<T>();
  if (!component) RecordError(fmt::format("{} cannot play that result", found->name));
  return component;
}

// Holding the latch keeps the board's step waiting until the result has played; the next result
// starts before it lets go, so that a chain of held results holds it throughout. A chain whose
// screen has gone lets go of nothing: the latch of that name may be another board's by then.
Action<> Latched(const std::string& sign, Action<> next) {
  // Add runs when the result starts, not when the returned action does. With two held results the
  // count goes to 1, to 2 as the second starts inside next(), to 1 as the first lets go, then to
  // 0. Calling Del before next() would touch 0 in between and let the board go on too early.
  CounterMgr::Add(sign);
  return [sign, next] {
    if (!next) return;
    next();
    CounterMgr::Del(sign);
  };
}

// Plays the names from `at` onwards by calling itself from each clip's end callback. Past the last
// name, or at once for an empty list, it calls `done`.
void PlayClips(const Ref<AnimationControl>& clip, std::vector<std::string> names, size_t at,
               Action<> done) {
  if (at == names.size()) return done();
  // Copied out first, because the callback below takes `names` by move within the same call.
  const std::string name = names[at];
  clip->Play(name, [clip, names = std::move(names), at, done](const std::string&) {
    PlayClips(clip, names, at + 1, done);
  });
}

void Animation(const Json& param, const ResultContext& context, Action<> next) {
  AnimationControl* clip = Target<AnimationControl>(context, param);
  if (!clip || !param.Has("play")) return;
  std::vector<std::string> names;
  for (const Json& name : param["play"].AsArray()) names.push_back(name.AsString());
  PlayClips(*clip, std::move(names), 0, Latched(context.sign, std::move(next)));
}

void Delay(const Json& param, const ResultContext& context, Action<> next) {
  TweenMgr::DelayCall(param["time"].AsDouble(), Latched(context.sign, std::move(next)));
}

void DrawPath(const Json&, const ResultContext&, Action<> next) {
  GameScene::JudgeControl& judge = *Global::pMain->pJudgeCtrl;
  // Joins each corner to the one before it: three corners give two lines, an empty path none.
  for (size_t i = 1; i < ltCornerPos.size(); ++i)
    judge.DrawLine(judge.GetSlotPos(ltCornerPos[i - 1]), judge.GetSlotPos(ltCornerPos[i]));
  next();
}

// Dropping `next` is the whole effect: nothing later in the chain runs.
void Failure(const Json&, const ResultContext&, Action<>) {}

void Game(const Json& param, const ResultContext&, Action<> next) {
  if (param.Has("result")) {
    GameScene::GameSceneBase& scene = *Global::pMain;
    scene.pTimer->Kill();
    scene.pCombo->Init();
    SceneMgr::OpenWaiting(-1, -1);
  }
  next();
}

// `play` is a flat list of name and loop in turn. The first pair starts at once and the others
// queue behind it; an odd entry at the end is ignored. Without `play` the chain ends here, even
// when a skin was set.
void Skeleton(const Json& param, const ResultContext& context, Action<> next) {
  SkeletonUIControl* skeleton = Target<SkeletonUIControl>(context, param);
  if (!skeleton) return;
  if (param.Has("skin")) skeleton->Skin(param["skin"].AsString());
  if (!param.Has("play")) return;
  const Json::Array& play = param["play"].AsArray();
  if (play.size() < 2) throw std::invalid_argument("a skeleton plays pairs of name and loop");
  skeleton->Play(play[0].AsString(), play[1].AsBool(), {});
  for (size_t i = 2; i + 1 < play.size(); i += 2)
    skeleton->Add(play[i].AsString(), play[i + 1].AsBool(), 0);
  // A looping last animation goes on after its first lap, which is when the chain does.
  const std::string last = play[(play.size() / 2 - 1) * 2].AsString();
  // Shared by pointer, so that the flag can change inside the handler and holds for its copies
  // too. A looping clip can finish lap after lap, and a second go() would run the rest of the
  // chain again and release the latch twice.
  auto done = std::make_shared<bool>(false);
  skeleton->SetEventFinish(
      [last, done, go = Latched(context.sign, std::move(next))](const std::string& name) {
        if (name != last || std::exchange(*done, true)) return;
        go();
      });
}

void Transform(const Json& param, const ResultContext& context, Action<> next) {
  Node* target = TargetNode(context, param);
  if (!target) return;
  if (param.Has("show")) target->SetActive(param["show"].AsBool());
  if (param.Has("move to empty slot")) {
    const linkboard::Board& board = Board().board;
    std::vector<int> empty;
    for (int i = 0; i < board.Size(); ++i) {
      const linkboard::Cell& cell = board[i];
      if (!cell.HasTile() && cell.kType != SlotType::Block && cell.kType != SlotType::Event)
        empty.push_back(i);
    }
    // With no free cell the target keeps its position and the chain still goes on.
    if (!empty.empty()) {
      const int cell = empty[MMath::Random(static_cast<int>(empty.size()))];
      target->SetLocalPosition(Global::pMain->pJudgeCtrl->GetSlotPos(board.LocOf(cell)));
    }
  }
  next();
}

void Victory(const Json&, const ResultContext&, Action<> next) {
  DispatcherMgr::Emit("Trigger_Result_Victory");
  next();
}

using Result = void (*)(const Json&, const ResultContext&, Action<>);

// A script name reaches its function only through this table, so a new result needs an entry here,
// or RunResult throws.
const std::map<std::string, Result, std::less<>>& Results() {
  static const std::map<std::string, Result, std::less<>> results = {
      {"Animation", Animation}, {"Delay", Delay},    {"DrawPath", DrawPath},
      {"Failure", Failure},     {"Game", Game},      {"Skeleton", Skeleton},
      {"Transform", Transform}, {"Victory", Victory}};
  return results;
}

}  // namespace

bool CheckCondition(const ScriptStep& condition, const TriggerEvent& event) {
  const Json& param = condition.param;
  if (condition.name == "EliminateNum") {
    // Text that is not JSON makes the condition false instead of raising an error.
    const std::optional<Json> report = Json::TryParse(event.text);
    return report && EliminateNumHolds(param, *report);
  }
  GameScene::SlotControlBase& board = Board();
  if (condition.name == "SlotLink") return Keep(SlotLink(param, board.board));
  if (condition.name == "TouchKey") {
    TouchAnswer answer = TouchKey(param, event.count, event.cell, board.board);
    // The selection is updated whether or not the answer carries a path, so a condition that does
    // not hold can still mark or clear cells.
    if (answer.selection == TouchAnswer::Selection::SelectStart) board.AddSlotSelect(event.cell);
    if (answer.selection == TouchAnswer::Selection::Clear) board.ClearSlotSelect();
    return Keep(std::move(answer.path));
  }
  throw std::invalid_argument("unknown condition \"" + condition.name + "\"");
}

void RunResult(const ScriptStep& result, const ResultContext& context, Action<> next) {
  const auto found = Results().find(result.name);
  if (found == Results().end())
    throw std::invalid_argument("unknown result \"" + result.name + "\"");
  found->second(result.param, context, std::move(next));
}

const CornerPath& LastPath() { return ltCornerPos; }

}  // namespace Adventure

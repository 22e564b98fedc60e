/*
 * Keeps each running task tied to a row of the task table and counts progress towards it. Init
 * repairs or creates the stored records, Get and GetRow turn records into rows, and Receive pays a
 * row out and moves its record on. Progress has two stores: temValue in memory for amounts not yet
 * committed, and the profile's Types, indexed by kind, for committed ones. Nothing here moves an
 * amount from the first to the second, so the caller has to do both steps.
 */
#include "economy/tasks/task_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/models/task.h"
#include "economy/reward/reward_type.h"
#include "framework/global.h"

namespace ExternalTask {
namespace {

const cfbt_Task* _get(int id) {
  for (const cfbt_Task& row : DataCfg::cfbt_Tasks)
    if (row.id == id) return &row;
  return nullptr;
}

bool HasRows(int type) {
  for (const cfbt_Task& row : DataCfg::cfbt_Tasks)
    if (row.type == type) return true;
  return false;
}

}  // namespace

void TaskMgr::Init() {
  // Counters are indexed by kind, so the list is padded until index 2 exists. A stored list of one
  // entry gets two zeros; index 0 belongs to no kind.
  auto& types = DB::Task->Types;
  while (types.Count() <= static_cast<int>(TaskType::Lv)) types.Add(0, false);
  types.Save();
  if (DataCfg::cfbt_Tasks.empty()) {
    // Without its table there is nothing to choose from; the tasks wait for a start that has it.
    Log::Warning("No task rows: the tasks are left as they are");
    return;
  }
  auto& infos = DB::Task->Infos;
  // A kind that no row has can only come from a damaged store: the list starts anew.
  const auto& stored = infos.Get();
  // _orderCfg throws for a kind without rows, so such records must be gone before the loops below
  // ask it for one.
  if (std::any_of(stored.begin(), stored.end(),
                  [](const auto& info) { return !HasRows(info->type); }))
    infos.Clear(false);
  if (infos.Count() == 0) {
    for (TaskType kind : {TaskType::Block, TaskType::Lv}) {
      auto info = std::make_shared<TInfo>();
      info->type = static_cast<int>(kind);
      // The cursor is passed by reference, so the record is stored with both the row it got and
      // its place in the order.
      info->id = _orderCfg(info->type, info->index).id;
      infos.Add(std::move(info), false);
    }
    return _save(false);
  }
  bool changed = false;
  for (const auto& info : infos.Get()) {
    if (_get(info->id)) continue;
    // An updated table dropped the row: the kind goes on with a row that exists.
    info->id = _orderCfg(info->type, info->index).id;
    changed = true;
  }
  if (changed) _save(false);
}

std::vector<const cfbt_Task*> TaskMgr::Get() {
  std::vector<const cfbt_Task*> rows;
  for (const auto& info : DB::Task->Infos.Get()) rows.push_back(&GetRow(*info));
  return rows;
}

const cfbt_Task& TaskMgr::GetRow(const TInfo& info) {
  if (!_get(info.id)) Init();
  return *_get(info.id);
}

int TaskMgr::GetTaskValue(int type) const {
  return type < DB::Task->Types.Count() ? DB::Task->Types[type] : 0;
}

int TaskMgr::GetTemVale(TaskType type) const {
  const auto found = temValue.find(type);
  return found == temValue.end() ? 0 : found->second;
}

void TaskMgr::ModifyTaskTemValue(TaskType type, int va, bool isDirect) {
  const auto found = temValue.find(type);
  // The first amount for a kind is stored as it is and later ones add up: 3 and then 4 give 7. A
  // direct call replaces the sum.
  temValue[type] = isDirect || found == temValue.end() ? va : found->second + va;
}

void TaskMgr::ModifyTaskValue(TaskType type, int va, bool isDirect) {
  const int index = static_cast<int>(type);
  for (const auto& info : DB::Task->Infos.Get()) {
    if (info->type != index) continue;
    if (index >= DB::Task->Types.Count()) Init();
    DB::Task->Types.SetAt(index, isDirect ? va : GetTaskValue(index) + va);
    // Leaves after the first match, so one change counts once even if two records share the kind.
    return;
  }
}

void TaskMgr::Receive(TInfo& info, const cfbt_Task& cfg, Action<> cback, REWARD_PLACE place) {
  // Progress beyond the goal is not carried over: a counter at 25 for a goal of 20 goes to 0, not
  // 5.
  ModifyTaskValue(static_cast<TaskType>(info.type), 0, true);
  const std::string rew = cfg.rew;  // the row may be replaced below
  const cfbt_Task& next = _orderCfg(info.type, info.index);
  info.id = next.id;
  info.type = next.type;
  // The new row is saved before the reward is shown, so `cback` already finds the record on its
  // next task.
  _save(false);
  Global::CreateRewardDialog(rew, "", std::move(cback), place, RewardType::None, "Task");
}

bool TaskMgr::IsCanReceive() {
  const auto rows = Get();
  const auto& infos = DB::Task->Infos.Get();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] && GetTaskValue(infos[i]->type) >= rows[i]->condition) return true;
  return false;
}

const cfbt_Task& TaskMgr::_orderCfg(int type, int& index, platform::Random& random) const {
  std::vector<const cfbt_Task*> rows;
  for (const cfbt_Task& row : DataCfg::cfbt_Tasks)
    if (row.type == type) rows.push_back(&row);
  const int n = static_cast<int>(rows.size());
  if (n == 0) throw std::logic_error("no tasks of type " + std::to_string(type));
  // Rows before `tail` are handed out once each, in table order. With 10 rows the tail is 6:
  // indexes 0 to 5 come in turn, then the cursor stays at 6 and each call draws from 6 to 9. With
  // four rows or fewer the tail is 0 and every draw is random.
  const int tail = std::max(n - 4, 0);
  if (index >= tail) {
    index = tail;  // a table that shrank leaves the cursor beyond its end
    return *rows[index + random.Range(0, std::min(n, 4))];
  }
  return *rows[index++];
}

void TaskMgr::_save(bool complete) {
  DB::Task->Infos.Save();
  if (!complete) return;
  TaskDetail detail = DB::Task->Detail();
  ++detail.sumCompleteNum;
  DB::Task->SetDetail(detail);
}

}  // namespace ExternalTask

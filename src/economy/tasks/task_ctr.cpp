/*
 * Shows the task closest to completion and plays its progress. Progress has two parts, a committed
 * value and a pending one: _refresh picks by their sum but draws only the committed part, and
 * PlayAnim then runs the bar over the pending part, commits it and pays out a finished task.
 */
#include "economy/tasks/task_ctr.h"

#include <fmt/format.h>

#include "data/config/cfbt_records.h"
#include "data/db.h"
#include "data/models/task.h"
#include "data/storage.h"
#include "economy/reward/reward_item.h"
#include "economy/reward/reward_rows.h"
#include "economy/tasks/task_mgr.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/register.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "services/adverts/placements.h"
#include "services/analytics/sdk_analytics.h"

using ExternalTask::TaskType;

namespace {

// Entries are matched to the task table by position; an index past the end throws.
ExternalTask::TInfo& InfoAt(int index) { return *DB::Task->Infos.Get().at(index); }

}  // namespace

void TaskCtr::Init() {
  cfgs = Global::pTask->Get();
  isCanReceive = _refresh();
}

bool TaskCtr::_refresh() {
  ExternalTask::TaskMgr& tasks = *Global::pTask;
  cfgs = tasks.Get();
  // Without a table of tasks there is nothing to show.
  node().SetActive(!cfgs.empty());
  if (cfgs.empty()) return false;
  double best = -1;
  for (int i = 0; i < static_cast<int>(cfgs.size()); ++i) {
    const int type = InfoAt(i).type;
    const int sum = tasks.GetTaskValue(type) + tasks.GetTemVale(static_cast<TaskType>(type));
    // Capped at 1, so 7 of 5 ties with 5 of 5. The floor of 1 prevents division by zero.
    const double ratio = std::min(1.0, static_cast<double>(sum) / std::max(cfgs[i]->condition, 1));
    // Strictly greater, so the earliest task wins a tie.
    if (ratio > best) best = ratio, index = i;
  }
  const cfbt_Task& row = *cfgs.at(index);
  const int committed = tasks.GetTaskValue(row.type);
  taskIcon->sprite = Sprite::Load("Menu/task_" + std::to_string(row.type));
  LanguageExtend::SetLKey(descTex, row.desc, {row.condition});
  Draw(std::min(committed, row.condition));
  const RewardRow first = ParseRewardRows(row.rew).at(0);
  rewIcon->sprite = Sprite::Load(PropSpriteName(first.id));
  rewTex->text = fmt::format("+{}", first.count);
  // Pending progress counts here although the bar does not show it yet.
  return committed + tasks.GetTemVale(static_cast<TaskType>(row.type)) >= row.condition;
}

void TaskCtr::Draw(int value) {
  const int goal = std::max(cfgs.at(index)->condition, 1);
  valueTex->text = fmt::format("{}/{}", value, cfgs.at(index)->condition);
  progressImg->fillAmount = static_cast<float>(value) / goal;
}

// Returns the animation's length in seconds, or 0 when there is no task; `cback` hears whether a
// reward was received.
float TaskCtr::PlayAnim(Action<bool> cback) {
  if (cfgs.empty()) {
    cback(false);
    return 0;
  }
  ExternalTask::TaskMgr& tasks = *Global::pTask;
  // Copied, because the completion step runs later and must reward the task that was animated.
  const cfbt_Task row = *cfgs.at(index);
  const int v = tasks.GetTaskValue(row.type);
  const int t = tasks.GetTemVale(static_cast<TaskType>(row.type));
  // With 3 committed, 4 pending and a goal of 5, the bar runs from 3 to 5.
  const int from = std::min(v, row.condition), to = std::min(v + t, row.condition);
  Tween::Value(from, to, 0.5, Owned([this](double value) { Draw(static_cast<int>(value)); }))
      .SetOwner(*this)
      .OnComplete(Owned([this, row, to, cback] {
        ExternalTask::TaskMgr& mgr = *Global::pTask;
        // Commits the pending values of all kinds, not just this task's, and then clears them so
        // that they are not counted twice.
        for (const auto& [kind, value] : mgr.temValue) mgr.ModifyTaskValue(kind, value, false);
        mgr.ClearTemValue();
        if (to < row.condition) return cback(false);
        SDKAnalytics::I()
            .Track("Task_Reward")
            .Add("TaskType", row.type)
            .Add("TaskID", row.id)
            .Add("Level_ID", Storage::MaxLevel() + 1)
            .Add("TaskItem", row.rew)
            .IsNew()
            .Send(false);
        // The next task is chosen before the caller is told.
        mgr.Receive(InfoAt(index), row, Owned([this, cback] {
                      _refresh();
                      cback(true);
                    }),
                    REWARD_PLACE::AdTaskDouble);
      }));
  return 0.5f;
}

REGISTER_COMPONENT(TaskCtr, Component, valueTex, descTex, rewTex, taskIcon, progressImg, rewIcon);

/*
 * Shows the running tasks as a list and lets the player claim a reached one. The dialog pairs each
 * entry with a table row and a saved record by position, and the entry reads its kind's counter to
 * draw progress and set its button. A claim goes to the task manager, which moves the record on to
 * another row, and the callback then redraws the same entry. In the meantime the entry has the
 * dialog keep its close button off.
 */
#include "economy/tasks/task_dialog.h"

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
#include "framework/buttons/m_button.h"
#include "framework/global.h"
#include "framework/language/language_extend.h"
#include "services/analytics/sdk_analytics.h"

namespace ExternalTask {

void TaskItem::Init(const cfbt_Task& row, TInfo& task) {
  cfg = &row;
  info = &task;
  _set();
}

void TaskItem::_set() {
  const int value = Global::pTask->GetTaskValue(cfg->type);
  icon->sprite = Sprite::Load("Menu/task_" + std::to_string(cfg->type));
  const RewardRow first = ParseRewardRows(cfg->rew).at(0);
  rewIcon->sprite = Sprite::Load(PropSpriteName(first.id));
  rewValue->text = fmt::format("+{}", first.count);
  LanguageExtend::SetLKey(desc, cfg->desc, {cfg->condition});
  // The divisor is at least 1, so a condition of 0 cannot give an infinite or undefined fill. A
  // value of 15 towards 20 fills 0.75.
  bar->fillAmount = static_cast<float>(value) / std::max(cfg->condition, 1);
  isCanClick = value >= cfg->condition;
  progressValue->text = fmt::format("{}/{}", std::min(value, cfg->condition), cfg->condition);
  // The button follows what a tap would do.
  receiveBtn->SetInteractable(isCanClick);
}

void TaskItem::_receive(MButton& btn) {
  if (!isCanClick) return;
  isCanClick = false;
  btn.SetInteractable(false);
  SDKAnalytics::I()
      .Track("Task_Reward")
      .Add("TaskType", cfg->type)
      .Add("TaskID", cfg->id)
      .Add("Level_ID", Storage::MaxLevel() + 1)
      .Add("TaskItem", cfg->rew)
      .IsNew()
      .Send(false);
  stopCloseCallback(true);
  const cfbt_Task row = *cfg;
  Global::pTask->Receive(*info, row, Owned([this] {
    // Receive has already written the next row's id into the record and set the counter to 0, so
    // this lookup turns the entry into the following task.
    cfg = &Global::pTask->GetRow(*info);
    _set();
    stopCloseCallback(false);
  }),
                         REWARD_PLACE{});
}

void TaskDialog::OnCreate() {
  DialogShow::OnCreate();
  closeBtn->onClick.Add(Owned(&TaskDialog::_close));
}

void TaskDialog::Show(Action<> callback) {
  cback = std::move(callback);
  const std::vector<const cfbt_Task*> rows = Global::pTask->Get();
  // Taken after Get(), which can run Init and change the list. Get() builds its rows from this
  // same list, so index i means the same task in both.
  auto& infos = DB::Task->Infos.Get();
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->node().SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    items[i]->Init(*rows[i], *infos[i]);
    items[i]->stopCloseCallback = Owned([this](bool busy) { closeBtn->SetInteractable(!busy); });
  }
  Open();
}

void TaskDialog::_close(MButton& btn) {
  btn.SetInteractable(false);
  Close(cback);
}

}  // namespace ExternalTask

using ExternalTask::TaskDialog;
using ExternalTask::TaskItem;
REGISTER_COMPONENT(TaskItem, Component, receiveBtn, icon, bar, rewIcon, desc, progressValue,
                   rewValue, _receive);
REGISTER_COMPONENT(TaskDialog, DialogShow, items);

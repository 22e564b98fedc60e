/*
 * Checks the two running tasks, one of each kind, from their choice through progress to the claim.
 * The task model stores the running rows and a progress value per type, while the manager matches
 * them with the configured table. Progress made in a level is held in a temporary value and
 * reaches the model only through ModifyTaskValue. Init must run first, since it fills the model
 * and also repairs it.
 */
#include "economy/tasks/task_mgr.h"

#include "data/models/all.h"
#include "data/wallet/prop_mng.h"
#include "economy/tasks/task_dialog.h"
#include "flow/road_test.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/adverts/placements.h"

using ExternalTask::TaskType;
using Tasks = RoadTest;

namespace {

// Keeps the table's order, which the tests take as the order in which tasks are handed out.
std::vector<int> RowsOf(int type) {
  std::vector<int> ids;
  for (const cfbt_Task& row : DataCfg::cfbt_Tasks)
    if (row.type == type) ids.push_back(row.id);
  return ids;
}

}  // namespace

TEST_F(Tasks, RunOneOfEachKindAndHandTheLastFourOutAtRandom) {
  ExternalTask::TaskMgr& tasks = *Global::pTask;
  tasks.Init();
  ASSERT_EQ(DB::Task->Infos.Count(), 2);
  EXPECT_EQ(DB::Task->Infos[0]->type, 1);
  // Progress is indexed by type number, so types 1 and 2 need three slots and slot 0 stays unused.
  EXPECT_EQ(DB::Task->Types.Count(), 3);
  for (int type : {1, 2}) {
    const std::vector<int> ids = RowsOf(type);
    ASSERT_GE(ids.size(), 5u);
    int index = 0;
    std::vector<int> handed;
    handed.reserve(30);
    for (int i = 0; i < 30; ++i) handed.push_back(tasks._orderCfg(type, index).id);
    // All rows but the last four come once in order. With seven rows, the first three are fixed
    // and the other draws come from rows four to seven.
    const size_t ordered = ids.size() - 4;
    EXPECT_EQ(std::vector(handed.begin(), handed.begin() + ordered),
              std::vector(ids.begin(), ids.begin() + ordered));
    for (size_t i = ordered; i < handed.size(); ++i)
      EXPECT_GE(handed[i], ids[ordered]) << "one of the last four";
    // The index stops at the start of the last four, so random draws do not move it on.
    EXPECT_EQ(index, static_cast<int>(ordered));
  }
}

TEST_F(Tasks, KeepALevelsProgressApartUntilItIsCommitted) {
  ExternalTask::TaskMgr& tasks = *Global::pTask;
  tasks.Init();
  tasks.ModifyTaskTemValue(TaskType::Block, 2, false);
  tasks.ModifyTaskTemValue(TaskType::Block, 2, false);
  EXPECT_EQ(tasks.GetTemVale(TaskType::Block), 4);
  EXPECT_EQ(tasks.GetTaskValue(1), 0);
  // The commit is a separate call that passes the amount itself. The temporary 4 had not touched
  // the task's value before.
  tasks.ModifyTaskValue(TaskType::Block, 4, false);
  EXPECT_EQ(tasks.GetTaskValue(1), 4);
  EXPECT_EQ(Pref("Task.types"), Json("[0,4,0]"));
  EXPECT_FALSE(tasks.IsCanReceive());
}

TEST_F(Tasks, ClaimedStartTheNextOfTheirKindFromNothing) {
  ExternalTask::TaskMgr& tasks = *Global::pTask;
  tasks.Init();
  const int gold = Global::pProp->money();
  const cfbt_Task first = *tasks.Get()[0];
  // Goes 15 past the condition, so progress carried over to the next task would show up in the
  // check for 0.
  tasks.ModifyTaskValue(TaskType::Block, first.condition + 15, true);
  EXPECT_TRUE(tasks.IsCanReceive());
  bool closed = false;
  tasks.Receive(
      *DB::Task->Infos[0], first, [&] { closed = true; }, REWARD_PLACE::None);
  EXPECT_EQ(tasks.GetTaskValue(1), 0) << "the surplus is lost";
  EXPECT_EQ(tasks.Get()[0]->id, RowsOf(1)[1]);
  EXPECT_EQ(DB::Task->Detail().sumCompleteNum, 0);
  Wait(0.4);
  Tap("Receive");
  Wait(0.4);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Global::pProp->money(), gold + 50);
}

TEST_F(Tasks, WhoseRowAnUpdatedTableDroppedAreChosenAnew) {
  ExternalTask::TaskMgr& tasks = *Global::pTask;
  tasks.Init();
  // No row has the id 999. Saving first lets the second Init meet the bad id as stored data and
  // replace it with a row of the same type.
  DB::Task->Infos[1]->id = 999;
  DB::Task->Infos.Save();
  tasks.Init();
  ASSERT_NE(tasks.Get()[1], nullptr);
  EXPECT_EQ(tasks.Get()[1]->type, 2);
}

TEST_F(Tasks, InTheListCanBeClaimedOnlyOnceReached) {
  ExternalTask::TaskMgr& tasks = *Global::pTask;
  tasks.Init();
  tasks.ModifyTaskValue(TaskType::Lv, tasks.Get()[1]->condition, true);
  const int gold = Global::pProp->money();
  SceneMgr::AddNode<ExternalTask::TaskDialog>("Prefab/TaskDialog").Show({});
  Wait(0.4);
  // This tap is accepted but must open nothing, unlike the second Lv tap, which throws because the
  // reward covers the list.
  Tap("Block/Claim");
  EXPECT_THAT(Dialogs(), testing::ElementsAre("TaskDialog")) << "not reached";
  Tap("Lv/Claim");
  EXPECT_ANY_THROW(Tap("Lv/Claim")) << "under the reward";
  Wait(0.4);
  Tap("SmallReceive");
  Wait(0.4);
  EXPECT_EQ(Global::pProp->money(), gold + 60);
  // The bar must show the following task at once, from 0 and with its own condition.
  EXPECT_EQ(TextAt("Lv/Bar/Value"), "0/" + std::to_string(tasks.Get()[1]->condition));
  Tap("Close");
  Wait(0.4);
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
}

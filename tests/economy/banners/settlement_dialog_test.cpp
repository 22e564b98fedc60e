/*
 * Runs the win and fail banners and checks what they do to task progress. Progress earned in a
 * level waits in the task manager's temporary values until a banner commits or drops it. The
 * action handed to a banner runs after its delay, or, when a task has been reached, after the
 * reward is claimed.
 */
#include "economy/banners/settlement_dialog.h"

#include "data/models/all.h"
#include "economy/tasks/task_mgr.h"
#include "flow/road_test.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

using ExternalTask::TaskType;
using testing::IsEmpty;
using Banners = RoadTest;

namespace {

// Both prefabs carry the same component; succ picks which of its two flows runs, and the action is
// moved into that one.
void Open(const char* which, bool succ, Action<> after) {
  auto& banner = SceneMgr::AddNode<SettlementDialog>(std::string("Prefab/") + which);
  if (succ)
    banner.ShowSucc(1.5, std::move(after));
  else
    banner.ShowFail(1.5, std::move(after));
}

}  // namespace

TEST_F(Banners, CommitTheLevelsTaskProgressAndClaimAReachedTask) {
  cf_const::unLockBottomLv = 0;
  ExternalTask::TaskMgr& tasks = *Global::pTask;
  tasks.Init();
  const int goal = tasks.Get()[0]->condition;
  // Stored progress starts 5 short of the goal and 20 more is waiting, so the commit overshoots by
  // 15. The bar shows the full goal while the stored value is already 0, not 15.
  tasks.ModifyTaskValue(TaskType::Block, goal - 5, true);
  tasks.ModifyTaskTemValue(TaskType::Block, 20, false);
  bool done = false;
  Open("SettlementSuccDialog", true, [&] { done = true; });
  Wait(3);
  EXPECT_EQ(TextAt("Task/Bar/Value"), std::to_string(goal) + "/" + std::to_string(goal));
  EXPECT_EQ(tasks.GetTaskValue(1), 0) << "the surplus is lost";
  EXPECT_EQ(tasks.GetTaskValue(2), 1) << "the banner counts the won level";
  EXPECT_TRUE(tasks.temValue.empty());
  EXPECT_FALSE(done) << "the banner waits for the reward";
  Tap("Receive");
  Wait(0.5);
  EXPECT_EQ(TextAt("Task/Bar/Value"), "1/" + std::to_string(tasks.Get()[1]->condition))
      << "now the won levels are closer to their goal";
  Wait(1.5);
  EXPECT_TRUE(done);
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(Banners, EarlyInTheRoadDropTheProgressAndOnlyCheer) {
  cf_const::unLockBottomLv = 3;
  Global::pTask->Init();
  Global::pTask->ModifyTaskTemValue(TaskType::Block, 20, false);
  for (bool succ : {true, false}) {
    bool done = false;
    Open(succ ? "SettlementSuccDialog" : "SettlementFailDialog", succ, [&] { done = true; });
    // The banners get a delay of 1.5 seconds, so the action must not have run at 1.4 and must have
    // run by 2.0.
    Wait(1.4);
    EXPECT_FALSE(done);
    Wait(0.6);
    EXPECT_TRUE(done);
  }
  EXPECT_EQ(Global::pTask->GetTaskValue(1), 0);
  EXPECT_EQ(Global::pTask->GetTemVale(TaskType::Lv), 1) << "the failed banner's unit waits";
}

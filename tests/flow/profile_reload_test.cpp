#include "data/models/task.h"
#include "data/models/user.h"
#include "data/sign_in/db_mgr.h"
#include "economy/tasks/task_mgr.h"
#include "economy/themes/theme_mgr.h"
#include "flow/road_test.h"
#include "framework/global.h"

using ProfileReload = RoadTest;

// A profile that replaces the device's own may lack what the managers made from it at start-up:
// they make it again from the new one.
TEST_F(ProfileReload, TheManagersRebuildWhatAReplacedProfileLacks) {
  DB::Task->Infos.Clear(true);
  DB::User->TeSid.Set({}, true);
  DBMgr::I().UpdateDataAll();
  EXPECT_EQ(DB::Task->Infos.Count(), 2) << "one running task of each kind";
  EXPECT_FALSE(Global::pThemeMgr->SelectedIds().empty());
}

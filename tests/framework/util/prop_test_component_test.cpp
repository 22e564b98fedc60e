/*
 * Changes a stored prop count through the test bench and listens to the events it sends.
 */
#include "framework/util/prop_test_component.h"

#include "framework/events/dispatcher_mgr.h"
#include "framework/loading/storage_mgr.h"
#include "support/game_test.h"

namespace {

using PropBench = GameTest;

TEST_F(PropBench, KeepsCountsAndShowsNoMoreThanThereIs) {
  StorageMgr::SetInt("Prop_Money", 10);
  ::Test& bench = Build("{}").Add<::Test>();
  bench.Init();
  std::vector<std::pair<int, int>> heard;
  DispatcherMgr::On("UpdateMoney", [&](int old, int now) { heard.emplace_back(old, now); });
  bench.Modify(PropID::Money, 5, true);
  EXPECT_EQ(StorageMgr::GetInt("Prop_Money"), 15);
  // Asked to show 100, it reports 15 to 15, since only 15 are stored.
  bench.ModifyShow(PropID::Money, 100);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{10, 15}, {15, 15}}));
}

}  // namespace

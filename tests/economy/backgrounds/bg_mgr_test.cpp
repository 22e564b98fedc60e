/*
 * Checks which background is selected, which are owned, which are listed and which are offered as
 * gifts. Ownership is worked out from a table row together with the saved flags, the level and the
 * subscription, and the selection, the sort order and the gifts depend on it. Tests replace rows
 * in DataCfg or set the clock to build a case, since seasonal rows follow the calendar.
 */
#include "economy/backgrounds/bg_mgr.h"

#include "board/game/board_neighbours.h"
#include "data/models/all.h"
#include "economy/subscription/subscription_mgr.h"
#include "flow/road_test.h"
#include "framework/global.h"
#include "platform/date_time.h"

using Backgrounds = RoadTest;
using ThemeAndBg::BgMgr;

namespace {

// Builds a row with its level, purchase and gift conditions switched off by -1, so that a test
// enables just the field it is about.
cfbt_Background Row(int id, int order) {
  cfbt_Background row;
  row.id = id;
  row.order = order;
  row.lvUnlock = row.buyUnlock = row.tipCondition = -1;
  return row;
}

// Sorts its own copy of the pointers with the manager's comparator. Ownership is read from the
// rows at the time of the call, so a caller can change a row and ask again.
std::vector<int> Ids(std::vector<const cfbt_Background*> rows) {
  std::stable_sort(rows.begin(), rows.end(), &BgMgr::Sort);
  std::vector<int> ids;
  ids.reserve(rows.size());
  for (const cfbt_Background* row : rows) ids.push_back(row->id);
  return ids;
}

}  // namespace

TEST_F(Backgrounds, ANewProfileTakesTheDefaultOrElseTheFirst) {
  BgMgr& mgr = *Global::pBg;
  mgr.Init();
  EXPECT_EQ(DB::User->NewBgSid(), 1);
  EXPECT_EQ(GameScene::neighbours.selectedBackground(), 1) << "the board asks the manager";
  DataCfg::cfbt_Backgrounds = {Row(4, 1), Row(5, 2)};
  DB::User->SetNewBgSid(-1);
  mgr.Init();
  EXPECT_EQ(DB::User->NewBgSid(), 1) << "no default row";
}

TEST_F(Backgrounds, ABackgroundNoLongerOwnedGivesWayToTheDefault) {
  BgMgr& mgr = *Global::pBg;
  // Background 7 is owned through the subscription alone, so cancelling must show in the next
  // SelectedId call without a new selection being made.
  Global::pSubscription->SetReward("3|1");
  mgr.SetSelectedId(7);
  EXPECT_EQ(mgr.SelectedId(), 7) << "owned through the subscription";
  Global::pSubscription->CancelSubscription();
  EXPECT_EQ(mgr.SelectedId(), 1);
}

TEST_F(Backgrounds, OwnershipComesFromTheRowAndTheFlags) {
  BgMgr& mgr = *Global::pBg;
  EXPECT_TRUE(mgr.IsOwned(1)) << "free";
  EXPECT_FALSE(mgr.IsOwned(3));
  mgr.Save(3);
  EXPECT_TRUE(mgr.IsOwned(3)) << "bought";
  EXPECT_FALSE(mgr.IsOwned(5));
  // Nothing is saved for row 5; reaching the level is enough to own it.
  DB::User->SetMaxlv(20);
  EXPECT_TRUE(mgr.IsOwned(5)) << "reached";
  EXPECT_FALSE(mgr.IsOwned(99));
  cfbt_Background never = Row(40, 1);
  DataCfg::cfbt_Backgrounds.push_back(never);
  mgr.Save(40);
  EXPECT_FALSE(mgr.IsOwned(40)) << "a row that cannot be bought or won is never owned by its flag";
}

TEST_F(Backgrounds, OwnedRowsListFirstThenByOrder) {
  // Just a is free at first, so it leads despite having the highest order, 5, and b (1) and c (3)
  // follow. Once c is free as well, the owned pair sorts by order, 3 before 5, and b drops to the
  // end.
  cfbt_Background a = Row(1, 5), b = Row(2, 1), c = Row(3, 3);
  a.isFree = 1;
  DataCfg::cfbt_Backgrounds = {a, b, c};
  EXPECT_THAT(Ids({&a, &b, &c}), testing::ElementsAre(1, 2, 3));
  c.isFree = 1;
  EXPECT_THAT(Ids({&a, &b, &c}), testing::ElementsAre(3, 1, 2));
}

TEST_F(Backgrounds, SeasonsAndThePassDecideWhatIsListed) {
  BgMgr& mgr = *Global::pBg;
  Clock::Set(DateTime(2020, 11, 20));
  auto ids = [&] {
    std::vector<int> out;
    for (const cfbt_Background* row : mgr.GetByFestival()) out.push_back(row->id);
    return out;
  };
  EXPECT_THAT(ids(), testing::Not(testing::Contains(11))) << "a pass background until it is won";
  EXPECT_THAT(ids(), testing::Not(testing::Contains(15))) << "Christmas has not begun";
  mgr.Save(11);
  Clock::Set(DateTime(2020, 12, 1));
  EXPECT_THAT(ids(), testing::IsSupersetOf({11, 14, 15}));
  EXPECT_THAT(ids(), testing::Not(testing::Contains(13)));
}

TEST_F(Backgrounds, ASeasonalGiftComesOnTheFirstEntryOnly) {
  BgMgr& mgr = *Global::pBg;
  // Two festival windows overlap on this date, so two gifts are due one after the other: 15, then
  // 14 once 15 is saved.
  Clock::Set(DateTime(2020, 11, 27));
  ASSERT_TRUE(mgr.IsSettlementTip());
  EXPECT_EQ(mgr.IsSettlementTip()->id, 15) << "Christmas comes first in the calendar";
  mgr.Save(15);
  EXPECT_EQ(mgr.IsSettlementTip()->id, 14);
  mgr.Save(14);
  EXPECT_EQ(mgr.IsSettlementTip(), nullptr) << "every gift of the season is owned";
  mgr.isFirstEnter = false;
  // Clearing the flags makes the gifts unowned again, so the null that follows is due to
  // isFirstEnter alone.
  DB::User->SetBgUnlock(DataCenter::IUser::FlagMap());
  EXPECT_EQ(mgr.IsSettlementTip(), nullptr);
}

TEST_F(Backgrounds, TheLevelGiftIsTheRowReachedAndNotYetOwned) {
  BgMgr& mgr = *Global::pBg;
  EXPECT_EQ(mgr.IsTip(20), 5);
  // The level has to match exactly: 20 offers row 5, while 21 offers nothing, which is reported as
  // 0.
  EXPECT_EQ(mgr.IsTip(21), 0);
  mgr.Save(5);
  EXPECT_EQ(mgr.IsTip(20), 0);
}

TEST_F(Backgrounds, EveryRowHasAPictureAndAThumbnail) {
  for (const cfbt_Background& row : DataCfg::cfbt_Backgrounds) {
    EXPECT_TRUE(Sprite::Find(BgMgr::PictureKey(row.id))) << row.id;
    EXPECT_TRUE(Sprite::Find(BgMgr::ThumbKey(row.id))) << row.id;
    EXPECT_TRUE(row.tipCondition == -1 || row.buyUnlock != -1 || row.isBattleTokenUnlock == 1)
        << "a gift must be ownable: " << row.id;
  }
  EXPECT_GE(DataCfg::cfbt_Backgrounds.size(), 12u);
}

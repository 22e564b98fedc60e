/*
 * Plays the sign-in and turntable dialogs by tapping their buttons and compares what they show
 * with what reaches the wallet. Balances are read before the tap and again once the reward is in,
 * and the difference is the gain. Sign-in is driven by moving the clock a day at a time, while the
 * wheel's result is worked out from the final rotation of its disc.
 */
#include <cmath>

#include "data/wallet/prop_mng.h"
#include "economy/reward/reward_rows.h"
#include "economy/sign_in/sign_in_dialog.h"
#include "economy/sign_in/sign_in_mgr.h"
#include "economy/turntable/turntable.h"
#include "economy/turntable/turntable_dialog.h"
#include "economy/turntable/turntable_mgr.h"
#include "engine/scene/stage.h"
#include "flow/road_test.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"

using DailyDialogs = RoadTest;

TEST_F(DailyDialogs, SignInClaimsTodaysCellByTapOverEightDaysAndStartsAgainAfterAGap) {
  cf_const::isOpenSignIn = true;
  std::vector<int> gains;
  for (int day = 0; day < 9; ++day) {
    // The loop body has already advanced one day after the previous claim, so this makes two days
    // since then and the track starts again.
    if (day == 8) Clock::Advance(86400);  // a day missed
    ASSERT_TRUE(Global::pSignIn->Judge()) << day;
    auto& dialog = SceneMgr::AddNode<SignInDialog>("Prefab/SignInDialog");
    bool claimed = false;
    dialog.cback = [&](bool value) { claimed = value; };
    dialog.Show();
    Wait(0.5);
    // Cells are numbered from 1 and stop at 7, so day 0 taps Day1 while days 6 and 7 both tap
    // Day7. Day 8 would also give 7, but after the gap Day1 is the cell to tap.
    const int cell = std::min(day, 6) + 1;
    const int gold = Global::pProp->money();
    Tap(day == 8 ? "Day1" : "Day" + std::to_string(cell));
    Wait(3);
    // The reward dialog offers to double the day's reward for a video; the plain claim is beside
    // it.
    Tap("SmallReceive");
    Wait(0.5);
    EXPECT_TRUE(claimed) << day;
    gains.push_back(Global::pProp->money() - gold);
    EXPECT_FALSE(Global::pSignIn->Judge()) << "once a day";
    Clock::Advance(86400);
  }
  // Day 1 gives 100 gold, day 7 500; the eighth day repeats the seventh, a gap starts again.
  EXPECT_EQ(gains.front(), 100);
  EXPECT_EQ(gains[6], 500);
  EXPECT_EQ(gains[7], 500);
  EXPECT_EQ(gains[8], 100);
}

TEST_F(DailyDialogs, TheWheelStopsOnTheSectorThatItPaysAndAllowsASecondFreeSpin) {
  // Two free spins and one advert spin: both taps on Free must work, and one spin must be left
  // afterwards.
  cf_const::turntableFreeNum = 2;
  cf_const::turntableAdNum = 1;
  auto& dialog = SceneMgr::AddNode<TurntableDialog>("Prefab/TurntableDialog");
  bool closed = false;
  dialog.Show([&] { closed = true; });
  Wait(0.5);
  for (int spin = 0; spin < 2; ++spin) {
    const int gold = Global::pProp->money();
    std::map<PropID, int> before;
    for (PropID id : {PropID::Hint, PropID::Refresh, PropID::Atlas, PropID::MagicStick})
      before[id] = Global::pProp->GetProp(id);
    Tap("Free");
    Wait(14);
    Node& disc = dialog.node().At("Root/Wheel/Disc");
    // Sector i lies 45 i degrees counter-clockwise from the top; the wheel turned clockwise.
    const float turned = std::fmod(-disc.rotation, 360.0f);
    // Rounds to the closest sector centre. A turn of 92 degrees gives 2 with an offset of 2. One
    // of 350 degrees gives 8 with an offset of -10, and the modulo brings that 8 back to sector 0.
    const int nearest = static_cast<int>(std::lround(turned / 45));
    const float offset = turned - 45.0f * static_cast<float>(nearest);
    const int sector = nearest % 8;
    // Sector edges lie 22.5 degrees from the centre, so these bounds keep the stop clearly inside
    // one sector.
    EXPECT_GE(offset, -10.5f);
    EXPECT_LE(offset, 9.5f);
    // The expected reward is taken from the sector the disc points at, so a wheel that shows one
    // prize and pays another fails here.
    const RewardRow paid = ParseRewardRows(TurntableMgr::Get()[sector].rew).front();
    const int gained = paid.id == PropID::Money ? Global::pProp->money() - gold
                                                : Global::pProp->GetProp(paid.id) - before[paid.id];
    EXPECT_EQ(gained, paid.count) << "spin " << spin << " stopped on sector " << sector;
    for (int i = 1; i <= 8; ++i) {
      Node& each = disc.At("Sector" + std::to_string(i));
      for (const char* part : {"Icon", "Value"}) {
        // Rotations add up from the disc to the part, so a sum of zero modulo 360 means that the
        // icon and value stand upright after the wheel has stopped. The remainder also accepts a
        // sum just below a full turn.
        const float tilt = disc.rotation + each.rotation + each.At(part).rotation;
        EXPECT_NEAR(std::remainder(tilt, 360.0f), 0, 0.01) << "sector " << i << " " << part;
      }
    }
    Tap("Receive");
    Wait(0.6);
  }
  EXPECT_FALSE(closed);
  EXPECT_EQ(Global::pTurntable->GetNum(), 1) << "the advert spin is left";
}

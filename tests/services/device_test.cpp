/*
 * Checks that vibration follows the player's stored switch, or the device's ability when none is
 * stored, and that the native helper gives the country and ends the game.
 */
#include "framework/loading/storage_mgr.h"
#include "platform/facts.h"
#include "services/device/native_platform.h"
#include "services/device/vibration_controller.h"
#include "standins/device/haptics.h"
#include "support/game_test.h"

using Vibration = GameTest;
using NativeHelper = GameTest;

TEST_F(Vibration, FollowsThePlayersSwitchAndTheDeviceHasNone) {
  Boot();
  StorageMgr::SetBool("User.bShock", true);
  VibrationController::Impact();
  EXPECT_EQ(standins::Haptics::impulses, 1);
  VibrationController::I().SetShockOn(false);
  // With the switch off this adds no impulse, so the count stays at 1.
  VibrationController::Impact();
  EXPECT_EQ(standins::Haptics::impulses, 1);
  EXPECT_EQ(StorageMgr::GetBool("User.bShock"), true) << "the switch of a run is not stored";
}

TEST_F(Vibration, WithoutAStoredSwitchItFollowsWhetherTheDeviceCanVibrate) {
  Boot();
  VibrationController::Impact();
  EXPECT_EQ(standins::Haptics::impulses, 0);
}

TEST_F(NativeHelper, GivesTheCountryAndQuits) {
  Boot();
  NativePlatformMgr::Init();
  EXPECT_EQ(NativePlatform::Helper::GetCountryCode(), Facts::CountryCode());
  NativePlatform::Helper::Quit();
  // The driver is asked after one more frame, by which time the request to quit has taken effect.
  Step();
  EXPECT_TRUE(driver.HasQuit());
}

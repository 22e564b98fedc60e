/*
 * Plays the main menu through the driver: taps, the back key and scene changes, with waits for the
 * transitions. The tests set the stored level, tickets or gold first and then load MainScene
 * again, because the menu is checked as it looks on entry. The second argument of LoadScene names
 * the screen the player comes from, which decides whether some offers appear.
 */
#include "flow/main_menu/main_scene.h"

#include "data/config/const_tables.h"
#include "data/db.h"
#include "data/models/small_models.h"
#include "data/storage.h"
#include "economy/gifts/gift_data_mgr.h"
#include "flow/loading/loading_scene.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "services/analytics/sdk_analytics.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using MainMenu = GameTest;

TEST_F(MainMenu, TakesTapsOnlyOnceTheLoadingScreenHasGoneAndWhileNothingCoversIt) {
  driver.Launch();
  int frames = 0;
  // Steps frame by frame to catch the first moment at which taps count. The limit of 600 turns a
  // menu that never gets ready into a failure instead of an endless loop.
  for (; frames < 600 && !MainScene::TakesTaps(); ++frames) Step();
  ASSERT_LT(frames, 600);
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
  EXPECT_FALSE(SceneMgr::IsSwitching());
  EXPECT_FALSE(Find<LoadingScene>()) << "the loading screen has faded out";

  Tap("TopBg/SetBtn");
  Wait(0.5);
  EXPECT_FALSE(MainScene::TakesTaps()) << "under a dialog";
  Back();
  Wait(1);
  EXPECT_TRUE(MainScene::TakesTaps());
  SceneMgr::OpenWaiting(-1, 0);
  EXPECT_FALSE(MainScene::TakesTaps()) << "under the busy overlay";
  SceneMgr::CloseWaiting();
  // No frame passes between the load and the check, so taps have to be refused from the call
  // itself.
  SceneMgr::LoadScene("MainScene");
  EXPECT_FALSE(MainScene::TakesTaps()) << "while the screen changes";
}

TEST_F(MainMenu, OffersAFullEnoughPigBankOnceADayOnTheWayBackFromABoard) {
  LaunchToMenu();
  // Level and gold sit exactly on their thresholds, so the origin of the visit is the only thing
  // that differs between the first two loads.
  Storage::SetMaxLevel(cf_const::unLockPigLv);
  PigBankData::I().SetPigBankGold(cf_const::minPigReward);
  SceneMgr::LoadScene("MainScene", "MainScene");
  Wait(1.5);
  EXPECT_THAT(Dialogs(), IsEmpty()) << "not from anywhere but a board";
  SceneMgr::LoadScene("MainScene", "GameScene");
  Wait(1.5);
  EXPECT_THAT(Dialogs(), ElementsAre("PigBankDialog"));
  Back();
  Wait(0.5);
  // The same entry again on the same day, with the gold unchanged, must stay quiet.
  SceneMgr::LoadScene("MainScene", "GameScene");
  Wait(1.5);
  EXPECT_THAT(Dialogs(), IsEmpty()) << "once a day";
  EXPECT_EQ(TextAt("PigBtn/Bar/Value"),
            std::to_string(cf_const::minPigReward) + "/" + std::to_string(cf_const::maxPigReward));
}

namespace {

/// Whether a finger can reach a menu button whose path ends so.
bool Reachable(Driver& driver, const std::string& ending) {
  // Asks the driver which buttons it lists at present. Comparing only the end of the path spares
  // the callers the names of the outer nodes.
  const platform::Json look = driver.Execute("look");
  for (const platform::Json& button : look["buttons"].AsArray())
    if (button["path"].AsString().ends_with(ending)) return true;
  return false;
}

}  // namespace

TEST_F(MainMenu, ShowsTheTicketGamesFromTheirLevelsWhileTicketsRemain) {
  LaunchToMenu();
  struct Case {
    int passed;
    int cubeTickets;
    bool cube, sums;
  };
  // The higher of the two levels satisfies both unlocks, so the last two cases differ only in the
  // cube's tickets: with 0 the cube goes and the sums stay.
  const int both = std::max(cf_const::unlockMagicCube, cf_const::unlockMatchTile);
  for (const Case& c : {Case{cf_const::unlockMagicCube - 1, 3, false, false},
                        Case{both, 3, true, true}, Case{both, 0, false, true}}) {
    Storage::SetMaxLevel(c.passed);
    DB::AmuPark->SetTickets("MagicCube", c.cubeTickets);
    // Loads the menu anew so that it picks up the level and tickets just stored.
    SceneMgr::LoadScene("MainScene");
    Wait(1.5);
    EXPECT_EQ(Reachable(driver, "RightCenter/TorvexCube"), c.cube) << c.passed;
    EXPECT_EQ(Reachable(driver, "RightCenter/Algorithm"), c.sums) << c.passed;
  }
  Tap("RightCenter/Algorithm");
  Wait(0.5);
  EXPECT_THAT(Dialogs(), ElementsAre("ParkGameEntryDialog"));
}

TEST_F(MainMenu, TheParkTabAnswersWithItsTipUntilTheParkOpens) {
  LaunchToMenu();
  // One level short of the unlock, the tap may only bring the tip. The second half repeats it at
  // exactly the unlock level.
  Storage::SetMaxLevel(cf_const::unLockParkLv - 1);
  SceneMgr::LoadScene("MainScene");
  Wait(1.5);
  Tap("BottomBg/Park");
  Wait(1);
  EXPECT_THAT(Dialogs(), ElementsAre("TipDialog")) << "one tip, and no other screen";
  EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
  Tap("Yes");
  Wait(0.5);

  Storage::SetMaxLevel(cf_const::unLockParkLv);
  SceneMgr::LoadScene("MainScene");
  Wait(1.5);
  Tap("BottomBg/Park");
  Wait(1.5);
  EXPECT_EQ(SceneMgr::sCurSceneName, "AmusementParkScene");
  // Entering the park also leaves its way of opening among the analytics parameters.
  const platform::Json* openType = SDKAnalytics::I().Parameters().Find("OpenType");
  ASSERT_TRUE(openType);
  EXPECT_EQ(*openType, platform::Json("Icon"));
}

TEST_F(MainMenu, TheWayHomeAllowsGiftOffersAgain) {
  LaunchToMenu();
  Storage::SetMaxLevel(3);
  GiftDataMgr::ins().ResetShowPopStatus(false);
  SceneMgr::LoadScene("MainScene");
  Wait(1);
  EXPECT_THAT(GiftDataMgr::ins().buttonShowGifts, IsEmpty()) << "no new offer on the same visit";
  // Unlike the plain load above, GoMainScene permits a new offer, and it passes on where the
  // player came from.
  Global::GoMainScene("GameScene");
  Wait(1);
  EXPECT_EQ(GiftDataMgr::ins().buttonShowGifts.size(), 1u) << "the menu's offer row chose anew";
  EXPECT_EQ(SceneMgr::sEnterIn, "GameScene");
}

#include "data/config/const_tables.h"
#include "data/storage.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "framework/scenes/scene_mgr.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using MainMenu = GameTest;

TEST_F(MainMenu, OffersAFullEnoughPigBankOnceADayOnTheWayBackFromABoard) {
  LaunchToMenu();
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
  SceneMgr::LoadScene("MainScene", "GameScene");
  Wait(1.5);
  EXPECT_THAT(Dialogs(), IsEmpty()) << "once a day";
  EXPECT_EQ(TextAt("PigBtn/Bar/Value"),
            std::to_string(cf_const::minPigReward) + "/" + std::to_string(cf_const::maxPigReward));
}

/*
 * Checks two limits kept in the profile: the pig bank's cap on gold and the daily ration of
 * revives by advert. Both tests set the configured limits themselves, so their numbers do not
 * depend on the shipped tables.
 */
#include "data/models/all.h"
#include "flow/pig_bank/pig_bank_data.h"
#include "flow/results/revive_mgr.h"
#include "flow/road_test.h"
#include "framework/global.h"
#include "platform/date_time.h"

using PigBank = RoadTest;
using Revives = RoadTest;

TEST_F(PigBank, FillsByWinsUpToItsCapAndEmptiesWhenBought) {
  cf_const::maxPigReward = 500;
  cf_const::minPigReward = 300;
  PigBankData& bank = PigBankData::I();
  platform::Random random(7);
  int deposits = 0;
  // Four deposits of 100 or 110 make 400 to 440, so the fifth always reaches 500 and is cut there,
  // whichever values are drawn.
  while (bank.nowGold() < 500) {
    const int value = bank.AddPigBankGold(random);
    EXPECT_TRUE(value == 100 || value == 110) << value;
    ++deposits;
    EXPECT_EQ(bank.IsCanBuy(), bank.nowGold() >= 300);
  }
  EXPECT_EQ(deposits, 5) << "the cap swallows the rest of the last deposit";
  bank.AddPigBankGold(random);
  EXPECT_EQ(bank.nowGold(), 500);
  EXPECT_TRUE(bank.IsCanBuy());
  bank.InitPigBankPremiums(random);
  EXPECT_EQ(bank.nowGold(), 0);
  // The premium drawn after a purchase is a whole hundred from 100 to 600.
  EXPECT_EQ(DB::User->PigPremiums() % 100, 0);
  EXPECT_GE(DB::User->PigPremiums(), 100);
  EXPECT_LE(DB::User->PigPremiums(), 600);
}

TEST_F(Revives, ByAdvertAreRationedPerDay) {
  cf_const::failAdResurgenceNum = 2;
  ReviveMgr& revives = *Global::pReviveMgr;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(revives.JudgeAd());
    revives.Use();
  }
  EXPECT_FALSE(revives.JudgeAd());
  // A full day later the ration is back at 2.
  platform::Clock::Advance(24 * 3600);
  EXPECT_TRUE(revives.JudgeAd());
  EXPECT_EQ(revives.Left(), 2);
  cf_const::failAdResurgenceNum = -1;
  for (int i = 0; i < 5; ++i) revives.Use();
  EXPECT_TRUE(revives.JudgeAd()) << "unlimited";
}

/*
 * Checks the rules of the single stores: names, defaults, counters, tickets, stars and props. A
 * change lands in memory, then in the preferences under store.field and, once the player is logged
 * in, in the store's upload queue; the tests look at whichever of these a rule concerns. Tests
 * that read the queue log in before the change and wait a moment after it.
 */
#include "data/config/const_tables.h"
#include "data/profile_test.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "framework/global.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/facts.h"

using DataCenter::DataManager;
using Models = ProfileTest;

TEST_F(Models, TheNameIsTheAccountsWhileSignedInAndThePlayersOwnOtherwise) {
  EXPECT_EQ(DB::Account->Name(), "Guest");
  EXPECT_TRUE(DB::Account->IsEditorName());
  // Nobody is signed in, so the name goes to the player's own profile, which is why Account.name
  // stays unset.
  DB::Account->SetName("Mia");
  EXPECT_EQ(DB::Account->Name(), "Mia");
  EXPECT_FALSE(DB::Account->IsEditorName());
  EXPECT_TRUE(Pref("Account.name").IsNull()) << "the account's own field is untouched";

  DBMgr::I().pAuth = FromJson<Authentication::Data>(
      Json::Parse(R"({"token": "t", "user": {"UserId": "u9", "DisplayName": "", "Email": null}})"));
  DataManager::I().Logined("t", "u9");
  // Copies from pAuth into the account, so the data and the login must be set before it.
  DB::Account->RefreshAccount();
  EXPECT_EQ(DB::Account->Name(), "Guest") << "an empty display name keeps the name";
  EXPECT_EQ(DB::Account->Email(), "") << "an absent text is empty, never \"null\"";
  EXPECT_EQ(DB::Account->Userid(), "u9");
  EXPECT_EQ(DB::Account->Deviceid(), Facts::DeviceId());
  // The token is kept in the credentials, apart from the preferences that hold the user id.
  EXPECT_EQ(Device::Get().credentials().Read("Account.token"), "t");
  EXPECT_EQ(Pref("Account.userid"), Json("u9"));
  EXPECT_TRUE(Pref("Account.email").IsNull()) << "an unchanged value is not saved again";
}

TEST_F(Models, ResetsGiveTheDefaultsAndTheSmallRulesHold) {
  EXPECT_EQ(DB::Other->WadHint(), 0) << "made before the tables were loaded";
  // Values other than the defaults, so that the reset has something to undo.
  DB::User->SetScid(4);
  DB::User->SetBMusic(false);
  DataManager::I().InitLocalDataAll();
  EXPECT_EQ(DB::User->Scid(), -1);
  EXPECT_EQ(DB::User->NewBgSid(), -1);
  EXPECT_EQ(DB::User->Gender(), -1);
  EXPECT_EQ(DB::User->HeadFrame(), 1);
  EXPECT_EQ(DB::User->Physical(), 5);
  EXPECT_TRUE(DB::User->ScReceive());
  EXPECT_TRUE(DB::User->BMusic() && DB::User->BSound() && DB::User->BShock());
  EXPECT_EQ(DB::User->TuTime(), DateTime::Today().AddDays(-2).ToString());
  // The reset runs after the tables are loaded and picks up the constant, where the store first
  // held 0.
  EXPECT_EQ(DB::Other->WadHint(), cf_const::WatchAdvHintMax);
  EXPECT_EQ(DB::Other->WadMagicStick(), cf_const::WatchAdvReplaceThemeMax);
  EXPECT_EQ(DB::Other->AdGoldOpen(), 12);
  EXPECT_EQ(Storage::WinAdvGoldOpenCondition(), 12);
  EXPECT_EQ(DB::Challenge->RefTime(), DateTime::Today().ToString());

  const DateTime start = DateTime::Now();
  Global::pGameTotalTime = start;
  Clock::Advance(90.7);
  // The first call books 90 whole seconds of the 90.7 and the second finds less than one left.
  // Counting from the start again would give 180.
  DB::User->UpdateGameTotalTime();
  DB::User->UpdateGameTotalTime();
  EXPECT_EQ(DB::User->TotalTime(), 90);

  // A game without an entry counts as having the default number. Only a set writes an entry, so
  // the saved map below holds Vesk alone.
  EXPECT_EQ(DB::AmuPark->GetTickets("Vesk"), cf_const::parkGameCount);
  DB::AmuPark->SetTickets("Vesk", 0);
  DB::AmuPark->ModifyTickets("Vesk", -1);
  EXPECT_EQ(Pref("AmusementPark.tickets"), Json(R"({"Vesk":-1})")) << "no bound";

  DataManager::I().Logined("t", "u1");
  DB::BattleToken->SetReceivedRewards(3, 5);
  DB::AchUser->SetPVPUser("pvpWinNum", 3);
  DB::AchUser->SetPVPUser("noSuchMember", 3);
  // Changes reach the queue a little after they are made.
  Wait(0.2);
  // An upload names just the changed entry by a dotted path, while the preferences store the whole
  // PVP object. The unknown member appears in neither.
  EXPECT_EQ(platform::ToJson(Store("BattleToken").Queue().at(0).data),
            Json::Parse(R"({"receivedRewards.3": 5})"));
  EXPECT_EQ(platform::ToJson(Store("AchievementUser").Queue().at(0).data),
            Json::Parse(R"({"pVPUser.pvpWinNum": 3})"));
  EXPECT_EQ(DB::AchUser->PVPUser().pvpWinNum, 3);
  EXPECT_EQ(Pref("AchievementUser.pVPUser"),
            Json(R"({"hasShowDialog":false,"pvpWinNum":3,"pvpLoseNum":0,"pvpRankLevel":0})"));

  using Game::Activity::WinningStreak::RewardStatus;
  auto& issue = DB::Activity->WinningStreakIssue();
  issue.startTime = "01/04/2027 10:00:00";
  issue.endTime = "not a date";
  issue.RefreshTime();
  // An end that cannot be read as a date leaves StartTime at its default as well.
  EXPECT_EQ(issue.StartTime, DateTime());
  auto& streak = DB::Activity->WinningStreakData();
  streak.rewardStatus = {RewardStatus::Receive};
  // The list has a single entry. Setting index 3 does not make it grow, and reading there gives
  // None.
  streak.SetRewardStatus(3, RewardStatus::Complete);
  EXPECT_EQ(streak.GetRewardStatus(3), RewardStatus::None);
  EXPECT_EQ(streak.GetRewardStatus(0), RewardStatus::Receive);
}

TEST_F(Models, StarsKeepALocalKeyOnlyBelowThree) {
  DataManager::I().Logined("t", "u1");
  DB::StarMap->SetLvStar("1", 2);
  DB::StarMap->SetLvStar("2", 3);
  EXPECT_EQ(Pref("StarMap.lvStar.1"), Json(2));
  EXPECT_TRUE(Pref("StarMap.lvStar.2").IsNull());
  // Level 3 has no entry and counts as three stars: 2 + 3 + 3 = 8. That is why a level with three
  // needs no key on the device.
  EXPECT_EQ(DB::StarMap->GetSumStar(3), 2 + 3 + 3);
  EXPECT_EQ(DB::StarMap->GetSumStar(0), 0);
  Wait(0.2);
  // The server gets both levels, also the one without a local key.
  EXPECT_EQ(platform::ToJson(Store("StarMap").Queue().at(0).data),
            Json::Parse(R"({"lvStar.1": 2, "lvStar.2": 3})"));

  SetPref("StarMap.lvStar.101", 1);
  // A stored 0 is a value and must come back, unlike a missing key.
  SetPref("StarMap.lvStar.7", 0);
  // Emptying the map first makes sure that what it holds afterwards comes from the preferences.
  DB::StarMap->LvStar().clear();
  Store("StarMap").ReadLocalData();
  EXPECT_EQ(DB::StarMap->LvStar(), (DataCenter::CountMap{{"1", 2}, {"7", 0}}))
      << "levels beyond the star map are not read";

  // Another profile's map replaces this one: none of this one's keys may come back.
  DB::StarMap->SetLvStar(DataCenter::CountMap{{"3", 1}, {"4", 3}});
  Store("StarMap").WriteLocalData();
  EXPECT_TRUE(Pref("StarMap.lvStar.1").IsNull());
  // Level 7 is not in the new map, so its key must go; otherwise the next read would mix it in.
  EXPECT_TRUE(Pref("StarMap.lvStar.7").IsNull());
  EXPECT_EQ(Pref("StarMap.lvStar.3"), Json(1));
  EXPECT_TRUE(Pref("StarMap.lvStar.4").IsNull());

  EXPECT_EQ(DB::Backpack->Prop(), (DataCenter::CountMap{{"Money", 200},
                                                        {"Refresh", 2},
                                                        {"Hint", 2},
                                                        {"Atlas", 2},
                                                        {"MagicStick", 2},
                                                        {"PVPTicket", 2}}));
  DB::Backpack->SetProp("Theme", 4);
  // The saved amount of Theme stays in the preferences. Reading looks up only keys already in the
  // map, unlike the star map, which refills from an empty one.
  DB::Backpack->Prop().erase("Theme");
  Store("Backpack").ReadLocalData();
  EXPECT_FALSE(DB::Backpack->Prop().contains("Theme")) << "only the keys the map holds come back";
}

/*
 * Tests what DBMgr does at a start, at a sign-out and at a sign-in that fails. Most tests first
 * write what an earlier run would have left, with SignedInEarlier and SetPref, and then call Init,
 * which reads it into the models. Init can end at once, or stay open until the server has
 * answered; in the second case a test must call WaitForStart before it looks at the result.
 */
#include "data/profile_test.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "test_server.h"

using DataCenter::DataManager;
using Route = TestServer::Route;

namespace {

void WaitForStart(Driver& driver) {
  // Gives the start at most 600 × 0.05 = 30 seconds of driver time. The ASSERT returns only from
  // this helper, so a calling test goes on after a failure.
  for (int frame = 0; frame < 600 && !DBMgr::I().bInitEnd; ++frame) driver.Wait(0.05);
  ASSERT_TRUE(DBMgr::I().bInitEnd);
}

}  // namespace

class StartUp : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    DataManager::I().SetUrl(server.Url("/data"));
  }
  /// A device whose player signed in as u1 at an earlier start.
  void SignedInEarlier(int state) {
    Storage::SetSwitchToDataCenter(state);
    Device::Get().credentials().Write("Account.token", server.IssueToken("u1"));
    SetPref("Account.userid", "u1");
  }

  TestServer server;
};

TEST_F(StartUp, AFreshInstallEndsSignedOutWithAnEmptyTokenStored) {
  // No wait follows: with no account stored, the start ends within the call and asks the server
  // for nothing.
  DBMgr::I().Init();
  EXPECT_TRUE(DBMgr::I().bInitEnd);
  EXPECT_EQ(Storage::SwitchToDataCenter(), 3);
  EXPECT_EQ(Device::Get().credentials().Read("Account.token"), "");
  EXPECT_FALSE(DataManager::I().bLogined);
  EXPECT_EQ(server.Requests(Route::Data), 0);
}

TEST_F(StartUp, APlayedProfileLoadsLocallyRepairsItsTotalsAndStartsTheQueues) {
  SignedInEarlier(3);
  SetPref("User.maxlv", 12);
  SetPref("StarMap.lvStar.2", 1);
  // A change set that an earlier run did not get rid of, under the key of this user and store.
  SetPref(fmt::format("DispatchQueueStorage.u1.User"),
          R"([{"code":0,"msg":null,"data":{"maxlv":12}}])");
  DBMgr::I().Init();
  EXPECT_TRUE(DBMgr::I().bInitEnd);
  EXPECT_TRUE(DataManager::I().bLogined);
  // Levels below 12 without an entry count three stars, and level 2 has one: 11 × 3 + 1 = 34.
  EXPECT_EQ(DB::AchUser->SumStar(), 11 * 3 + 1);
  EXPECT_EQ(DB::AchUser->WinNum(), 12);
  Wait(1);
  EXPECT_EQ(server.Profile("u1")["User"]["maxlv"], Json(12)) << "the stored queue went up";
  EXPECT_EQ(server.Profile("u1")["AchievementUser"]["sumStar"], Json(34));
}

TEST_F(StartUp, AnUnplayedDeviceTakesTheServerCopyBeforeTheStartEndsAndKeepsIt) {
  SignedInEarlier(3);
  server.SetProfile("u1",
                    Json::Parse(R"({"User": {"maxlv": 6}, "StarMap": {"lvStar": {"2": 1}}})"));
  // A changed setting alone does not make the device played: the server copy is still taken, and
  // this flag outlives it.
  SetPref("User.bMusic", 0);
  DBMgr::I().Init();
  EXPECT_FALSE(DBMgr::I().bInitEnd) << "it waits for the server";
  WaitForStart(driver);
  EXPECT_EQ(DB::User->Maxlv(), 6);
  EXPECT_FALSE(DB::User->BMusic());
  EXPECT_EQ(Pref("User.maxlv"), Json(6)) << "stored at once, for the next start";
  EXPECT_EQ(Pref("StarMap.lvStar.2"), Json(1));
}

TEST_F(StartUp, AProfileThatDoesNotReadLeavesTheDeviceAsItWas) {
  SignedInEarlier(3);
  // The level reads well but `prop` is no map. The profile is taken whole or not at all, so the 6
  // must not arrive either.
  server.SetProfile("u1", Json::Parse(R"({"User": {"maxlv": 6}, "Backpack": {"prop": 5}})"));
  DBMgr::I().Init();
  WaitForStart(driver);
  EXPECT_EQ(DB::User->Maxlv(), 0);
  EXPECT_TRUE(Pref("User.maxlv").IsNull());
  EXPECT_TRUE(DataManager::I().bLogined);
}

TEST_F(StartUp, AProfileCopiedAtTheLastStartBelongsToTheServerFromNowOnSignedOut) {
  // Here state 1 is stored and not 3. Init keeps the level, moves the state on to 3 and ends
  // signed out, although a token is there.
  SignedInEarlier(1);
  SetPref("User.maxlv", 3);
  DBMgr::I().Init();
  EXPECT_EQ(DB::User->Maxlv(), 3);
  EXPECT_EQ(Storage::SwitchToDataCenter(), 3);
  EXPECT_FALSE(DataManager::I().bLogined);
}

TEST_F(StartUp, SigningOutWithClearingKeepsWhatIsPermanentInMemoryToo) {
  SignedInEarlier(3);
  DBMgr::I().Init();
  // Set after Init, so that the values stand both in memory and in the storage when SignOut clears
  // them.
  DB::User->SetMaxlv(8);
  DB::User->SetBExeAd(true);
  DB::User->SetBMusic(false);
  DB::StarMap->SetLvStar("3", 1);
  Storage::SetLoginPlatform("google");
  Storage::SetUserLocalName("Mia");
  DBMgr::I().SignOut(true);
  EXPECT_EQ(Storage::MaxLevel(), 0);
  EXPECT_TRUE(Pref("User.maxlv").IsNull());
  EXPECT_TRUE(Pref("StarMap.lvStar.3").IsNull());
  EXPECT_TRUE(DB::User->BExeAd()) << "the bought ad removal must not lapse";
  EXPECT_FALSE(DB::User->BMusic());
  EXPECT_EQ(Storage::LoginPlatform(), "google");
  EXPECT_EQ(Storage::UserLocalName(), "Mia");
  EXPECT_EQ(Device::Get().credentials().Read("Account.token"), "");
  EXPECT_FALSE(DataManager::I().bLogined);
}

TEST_F(StartUp, AnAccountOfAnotherDeviceSignsOutAndSaysSo) {
  SignedInEarlier(3);
  DBMgr::I().Init();
  // An empty id is no other device, so the player stays signed in.
  DBMgr::I().CheckDeviceid(R"({"deviceid": ""})");
  EXPECT_TRUE(DataManager::I().bLogined);
  DBMgr::I().CheckDeviceid(R"({"deviceid": "another"})");
  EXPECT_FALSE(DataManager::I().bLogined);
  Wait(0.5);
  EXPECT_THAT(Dialogs(), testing::ElementsAre("TipDialog"));
}

TEST_F(StartUp, ASignInThatCannotBeUsedLeavesThePlayerSignedOut) {
  DBMgr::I().Init();
  // A code of 1 with a token but no user record. The platform is remembered all the same, but no
  // data request goes out.
  std::optional<Authentication::ServerInfo> answer =
      FromJson<Authentication::ServerInfo>(Json::Parse(R"({"code": 1, "data": {"token": "t"}})"));
  DBMgr::I().LoginFinish(Authentication::PlatformType::Facebook, 1, answer, "");
  EXPECT_FALSE(DataManager::I().bLogined) << "an answer without the user's record";
  EXPECT_EQ(Storage::LoginPlatform(), "facebook");
  EXPECT_EQ(server.Requests(Route::Data), 0);

  const std::string token = server.IssueToken("u2");
  server.SetProfile("u2", Json::Parse(R"({"User": {"maxlv": "nine"}})"));
  // Doubled braces are fmt's way to write a plain one; the single pair takes the token.
  answer->data = FromJson<Authentication::Data>(
      Json::Parse(fmt::format(R"({{"token": "{}", "user": {{"UserId": "u2"}}}})", token)));
  DBMgr::I().LoginFinish(Authentication::PlatformType::Google, 1, answer, "");
  // This answer is complete, so the sign-in counts until the profile arrives. Its level is a text
  // and not a number, which takes the sign-in back.
  EXPECT_TRUE(DataManager::I().bLogined);
  Wait(1);
  EXPECT_FALSE(DataManager::I().bLogined) << "a profile that does not read fails the sign-in";
  EXPECT_EQ(DB::User->Maxlv(), 0);
  EXPECT_FALSE(SceneMgr::pWaiting);
  EXPECT_EQ(TextAt("Message"), "We couldn't sign you in. Please try again later.");
}

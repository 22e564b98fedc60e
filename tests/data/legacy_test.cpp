/*
 * Moves older profiles into today's stores, from flat preferences on the device or from cloud
 * documents, and checks that a failed read changes nothing. Old data is put in place first, since
 * DBMgr's Init does the moving; afterwards the switch reads 1 when the move is done and 0 when it
 * is still to come. The last test calls the older login directly instead and repeats it after a
 * refusal.
 */
#include "data/config/const_tables.h"
#include "data/profile_test.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "platform/credentials.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "standins/cloud/cloud_auth_stand_in.h"
#include "standins/cloud/cloud_documents_stand_in.h"

using DataCenter::CountMap;
using testing::ElementsAre;

namespace {

void WaitForStart(Driver& driver) {
  // Cloud reads are answered over later frames, so Init may return before the start is complete.
  // The loop allows 300 frames of 0.05, or 15 seconds.
  for (int frame = 0; frame < 300 && !DBMgr::I().bInitEnd; ++frame) driver.Wait(0.05);
  ASSERT_TRUE(DBMgr::I().bInitEnd);
}

}  // namespace

using Migration = ProfileTest;

TEST_F(Migration, AnOlderProfileOnTheDeviceMovesOnceAndItsKeysGo) {
  SetPref("MaxLevel", 12);
  SetPref("Prop_Money", 80);
  SetPref("SignIn_Day", 3);
  SetPref("users.unLockHeadInfoss", "[4, 5]");
  SetPref("LanguageIdentify", "ChineseSimplified");
  SetPref("User_LoginPlatform", "google");
  SetPref("User_LocalName", "Mia");
  DBMgr::I().Init();
  // No wait is needed here: with no cloud user signed in, the move ends within Init.
  ASSERT_TRUE(DBMgr::I().bInitEnd);
  EXPECT_EQ(Storage::SwitchToDataCenter(), 1);
  EXPECT_EQ(DB::User->Maxlv(), 12);
  EXPECT_EQ(DB::User->SiDay(), 3);
  EXPECT_THAT(DB::User->UnLockHeadInfos.Get(), ElementsAre(4, 5));
  EXPECT_EQ(DB::User->PhysicalTime(), "");
  // Only Money was saved by the older game. The other amounts are those the move gives for missing
  // keys, and differ from the 2 of a fresh backpack.
  EXPECT_EQ(DB::Backpack->Prop(), (CountMap{{"Money", 80},
                                            {"Refresh", 5},
                                            {"Hint", 7},
                                            {"Atlas", 5},
                                            {"MagicStick", 1},
                                            {"PVPTicket", 2}}));
  // Older keys held no stars, so each of the 12 levels counts as won with three: 12 * 3 = 36.
  EXPECT_EQ(DB::AchUser->SumStar(), 36);
  EXPECT_EQ(DB::AchUser->WinNum(), 12);

  for (const std::string& key : Device::Get().preferences().Keys()) {
    // Today's keys have the form store.field, as in "User.maxlv". The older "users." keys contain
    // a dot as well and must be excluded, or a leftover such as "users.unLockHeadInfoss" would
    // pass.
    const bool own = key.find('.') != std::string::npos && !key.starts_with("users.");
    EXPECT_TRUE(own || key == "LanguageIdentify" || key == "User_LoginPlatform" ||
                key == "User_LocalName" || key == "User_AppleName" ||
                key == "B_Switch_To_DataCenter")
        << key;
  }
  EXPECT_EQ(Pref("LanguageIdentify"), Json("ChineseSimplified"));
  EXPECT_EQ(Pref("User.maxlv"), Json(12));
  EXPECT_EQ(Pref("Backpack.prop.Money"), Json(80));
}

TEST_F(Migration, TheCloudDocumentsOfTheSignedInUserAreRepairedAndMoved) {
  // Set before Init, because a signed-in cloud user is what makes it read the documents.
  standins::CloudAuthStandIn::I().userId = "cloud1";
  auto& documents = standins::CloudDocumentsStandIn::I().documents;
  // The documents are damaged on purpose: nulls, an unknown field and five task types where three
  // are kept. The null tickets are replaced by six entries, each game starting from its default
  // count.
  documents["users"]["cloud1"] = Json::Parse(R"({"maxlv": 7, "teSid": null, "extra": 1})");
  documents["tasks"]["cloud1"] = Json::Parse(R"({"types": [1, 2, 3, 4, 5]})");
  documents["backpacks"]["cloud1"] = Json::Parse(R"({"prop": {"Money": 80}})");
  documents["parks"]["cloud1"] = Json::Parse(R"({"tickets": null})");
  DBMgr::I().Init();
  WaitForStart(driver);
  EXPECT_EQ(Storage::SwitchToDataCenter(), 1);
  EXPECT_EQ(DB::User->Maxlv(), 7);
  EXPECT_THAT(DB::Task->Types.Get(), ElementsAre(1, 2, 3));
  EXPECT_EQ(*DB::Backpack->Prop().Find("Money"), 80);
  // The document has no MagicStick, so the move adds 1 beside the 80 Money it found.
  EXPECT_EQ(*DB::Backpack->Prop().Find("MagicStick"), 1);
  EXPECT_EQ(DB::AmuPark->Tickets().size(), 6u);
  EXPECT_EQ(*DB::AmuPark->Tickets().Find("Klotski"), cf_const::parkGameCount);
  // The qualified call reads the name held by the base class, bypassing Account's own Name, which
  // may answer with the player's own name instead.
  EXPECT_EQ(DB::Account->IAccount::Name(), "Test player");
  EXPECT_EQ(DB::Account->Uid(), "cloud1");
}

TEST_F(Migration, AFailedReadTakesNothingAndTheNextStartAsksAgain) {
  standins::CloudAuthStandIn::I().userId = "cloud1";
  standins::CloudDocumentsStandIn::I().documents["users"]["cloud1"] =
      Json::Parse(R"({"maxlv": 7})");
  standins::CloudDocumentsStandIn::I().outcome = standins::Outcome::Refuse;
  // There is an older profile on the device too. It must not stand in for the refused documents:
  // the level stays 0 and the key stays for the next start.
  SetPref("MaxLevel", 12);
  DBMgr::I().Init();
  WaitForStart(driver);
  EXPECT_EQ(Storage::SwitchToDataCenter(), 0);
  EXPECT_EQ(Pref("MaxLevel"), Json(12)) << "nothing is wiped";
  EXPECT_FALSE(Device::Get().credentials().Has("Account.token"));
  EXPECT_EQ(DB::User->Maxlv(), 0);
}

TEST_F(Migration, TheOlderLoginTakesTheDownloadedDocumentsOnlyWhenAllWereRead) {
  standins::CloudAuthStandIn::I().userId = "cloud1";
  auto& cloud = standins::CloudDocumentsStandIn::I();
  cloud.documents["accounts"]["cloud1"] = Json::Parse(R"({"email": "mia@example.com"})");
  cloud.documents["users"]["cloud1"] = Json::Parse(R"({"maxlv": 7})");
  cloud.documents["others"]["cloud1"] = Json::Parse(R"({"adGoldOpen": 30})");
  cloud.documents["backpacks"]["cloud1"] = Json::Parse(R"({"prop": {"Money": 80}})");
  // The documents exist but every read is refused, so the level of 0 below comes from the refusal
  // and not from missing data.
  cloud.outcome = standins::Outcome::Refuse;
  DBMgr::I().pFirestore.LoginAfter("google");
  Wait(1);
  EXPECT_EQ(DB::User->Maxlv(), 0) << "a failed read takes nothing";
  cloud.outcome = standins::Outcome::Accept;
  DBMgr::I().pFirestore.LoginAfter("google");
  Wait(1);
  EXPECT_EQ(Storage::LoginPlatform(), "google");
  EXPECT_EQ(DB::Account->Email(), "mia@example.com");
  EXPECT_EQ(DB::User->Maxlv(), 7);
  EXPECT_EQ(DB::Other->AdGoldOpen(), 30);
  // Here the document is laid over the store's own defaults, so the missing entries are 2, unlike
  // the MagicStick of 1 that the move in Init gives.
  EXPECT_EQ(DB::Backpack->Prop(), (CountMap{{"Money", 80},
                                            {"Refresh", 2},
                                            {"Hint", 2},
                                            {"Atlas", 2},
                                            {"MagicStick", 2},
                                            {"PVPTicket", 2}}))
      << "entries that the document lacks keep their defaults";
}

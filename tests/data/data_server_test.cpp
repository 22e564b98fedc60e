/*
 * Runs the profile's loads and uploads against a test server that can be told to fail. The fixture
 * tests use a server inside the test and arm one fault before the request it should hit. The long
 * test keeps its server in a process of its own and starts the game twice on the same directory,
 * so that changes left open by the first run must be finished by the second.
 */
#include "data/profile_test.h"
#include "data/server/http_manager.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "framework/global.h"
#include "test_server.h"
#include "test_server_process.h"

using DataCenter::DataManager;
using Fault = TestServer::Fault;
using Route = TestServer::Route;

namespace {

/// Fetches the profile and waits for the answer.
std::optional<Json> Fetch(Driver& driver) {
  // Kept apart from the data, because an empty reply is also what a failed load gives.
  bool answered = false;
  std::optional<Json> data;
  DataManager::I().HttpGet([&](std::optional<Json> reply) {
    answered = true;
    data = std::move(reply);
  });
  // Replies arrive while frames run, so waiting means driving them: at most 600 of 0.05, or 30
  // seconds.
  for (int frame = 0; frame < 600 && !answered; ++frame) driver.Wait(0.05);
  EXPECT_TRUE(answered);
  return data;
}

}  // namespace

class DataServer : public ProfileTest {
 protected:
  void SetUp() override {
    // The base set-up comes first; the address and a token that this server issued must then be in
    // place before a test sends anything.
    ProfileTest::SetUp();
    DataManager::I().SetUrl(server.Url("/data"));
    DataManager::I().Logined(server.IssueToken("u1"), "u1");
  }

  TestServer server;
};

TEST_F(DataServer, ALoadCountsOnlyWithASuccessStatusTheEnvelopeAndCodeOne) {
  server.SetProfile("u1", Json::Parse(R"({"User": {"maxlv": 3}})"));
  EXPECT_EQ(Fetch(driver), Json::Parse(R"({"User": {"maxlv": 3}})"));
  for (Fault fault : {Fault::Drop, Fault::Status500, Fault::Code0, Fault::Garbage}) {
    server.FailNext(Route::Data, fault);
    EXPECT_EQ(Fetch(driver), std::nullopt) << static_cast<int>(fault);
  }
  // Comes last, as it voids the token for every later request.
  server.RevokeTokens();
  EXPECT_EQ(Fetch(driver), std::nullopt) << "the bearer token is checked";
}

TEST_F(DataServer, AnUploadThatTheServerRefusesIsSentAgainUntilItIsTaken) {
  server.FailNext(Route::Data, Fault::Status500);
  DB::User->SetMaxlv(3);
  Wait(1);
  EXPECT_EQ(server.Requests(Route::Data), 1);
  // The refused change stays in the queue, and that is what the next attempt sends.
  EXPECT_EQ(DataCenter::DataManager::I().Find("User")->Queue().size(), 1u);
  Wait(10);
  EXPECT_EQ(server.Profile("u1"), Json::Parse(R"({"User": {"maxlv": 3}})"));
  EXPECT_TRUE(DataCenter::DataManager::I().Find("User")->IsSettled());
}

TEST(DataServerRuns, TheServerEndsEqualToTheDeviceThroughFaultsAndRestarts) {
  TestServerProcess server;
  TemporaryDir dir;
  const std::string token = server.IssueToken("u1");
  const std::string url = server.Url("/data");
  // A player who signed in earlier and whose whole profile went up then.
  RunApart([&] {
    ProfileRun run(dir.path(), url);
    Storage::SetSwitchToDataCenter(3);
    DB::Account->SetToken(token);
    DB::Account->SetUserid("u1");
    DBMgr::I().Init();
    // Gives the server a complete profile before the first fault, so that the comparison at the
    // end covers fields that no later step touches.
    DataManager::I().UploadDataAllToRemote();
    run.WaitForUploads();

    run.Tell(server.Url("/test/fail?route=data&fault=drop&count=2"));
    DB::User->SetMaxlv(5);
    Global::pProp->Modify(PropID::Money, 50, true, "test");
    DB::StarMap->SetLvStar("1", 2);
    run.Wait(0.5);
    // User changes again shortly after its first change, while the dropped requests may still be
    // waiting to be repeated.
    DB::User->TeSid.Add(4, true);
    DB::User->SetTeUnlock("4", true);
    run.Wait(20);
    run.Tell(server.Url("/test/fail?route=data&fault=late&late=3"));
    DB::User->SetNewlv(6);
    DB::Backpack->SetProp("Hint", 9);
    run.Wait(0.5);  // and the game closes before the answers come
  });
  RunApart([&] {
    ProfileRun run(dir.path(), url);
    DBMgr::I().Init();
    ASSERT_TRUE(DBMgr::I().bInitEnd);
    // This run sets no token itself; it is logged in through the one that the first run stored.
    ASSERT_TRUE(DataManager::I().bLogined);
    run.Tell(server.Url("/test/fail?route=data&fault=500"));
    run.Tell(server.Url("/test/fail?route=data&fault=code0"));
    DB::AchUser->SetPVPUser("pvpWinNum", 3);
    run.Wait(0.5);
    run.Tell(server.Url("/test/fail?route=data&fault=garbage"));
    DB::Challenge->LvStar.Add(2, true);
    run.WaitForUploads();

    const std::optional<Json> remote = Fetch(run.driver);
    ASSERT_TRUE(remote);
    for (const auto& store : DataManager::I().dictCls()) {
      const Json local = store->ToJson(store->GetData());
      for (const DataCenter::FieldInfo& field : store->Fields()) {
        // Fields of another kind are not expected on the server, so comparing them would prove
        // nothing.
        if (field.type.kPut != DataCenter::DBPutType::Remote) continue;
        EXPECT_EQ((*remote)[store->GetName()][field.name], local[field.name])
            << store->GetName() << "." << field.name;
      }
    }
    EXPECT_EQ(DB::User->Maxlv(), 5);
    // The starting 200 plus the 50 added once; counting the purchase again on a repeated upload
    // would give 300.
    EXPECT_EQ(Global::pProp->money(), 250);
    EXPECT_EQ(DB::Backpack->Prop()["Hint"], 9);
  });
  EXPECT_GE(server.Requests("data"), 20) << "the failed requests were sent again";
}

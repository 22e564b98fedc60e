/*
 * Checks which profile survives a sign-in when the device, the server, both or neither have been
 * played. Each row of the table uses two forked runs over one data folder: the first plays, signs
 * in and settles the choice, the second only starts up and must find the same profile. The server
 * is a process of its own, so its profiles outlast the runs, and the parent reads them in between.
 */
#include "data/neighbours.h"
#include "data/profile_test.h"
#include "data/server/http_manager.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "data/wallet/prop_mng.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "test_server_process.h"

using DataCenter::DataManager;

namespace {

/// What the login dialog hands over: the account server's answer for this provider's token.
std::optional<Authentication::ServerInfo> AccountAnswer(Driver& driver,
                                                        const TestServerProcess& server,
                                                        const std::string& external) {
  platform::HttpRequest request = DataCenter::HttpManager::Request(
      server.Url("/connect/token"), platform::HttpRequest::Method::Post, true, true);
  for (const auto& [name, value] : {std::pair{"grant_type", "external"},
                                    {"scope", "all.full_access"},
                                    {"client_id", "zellora-test"},
                                    {"client_secret", "test-secret"},
                                    {"provider", "google"}})
    request.AddField(name, value);
  request.AddField("external_token", external);
  std::optional<Authentication::ServerInfo> answer;
  bool done = false;
  // The callback writes to this function's locals, so the loop below must not end before it has
  // run. Without a response `answer` stays empty, and the caller's ASSERT reports that.
  DataCenter::HttpManager::Send(std::move(request), [&](const platform::HttpResponse* response) {
    done = true;
    if (response) answer = FromJson<Authentication::ServerInfo>(Json::Parse(response->body));
  });
  while (!done) driver.Wait(0.05);
  return answer;
}

enum class Choice { None, Server, Device, Dismiss };

struct Case {
  bool devicePlayed;
  bool serverPlayed;
  Choice choice;
  bool signedIn;
  int maxlv;
  int money;
  int serverMaxlv;
};

// Leaves the level and money that the device rows expect: a new profile holds 200, and 200 + 300 =
// 500.
void Play() {
  DB::User->SetMaxlv(4);
  Global::pProp->Modify(PropID::Money, 300, true, "test");
}

void ExpectProfile(const Case& row) {
  EXPECT_EQ(DataManager::I().bLogined, row.signedIn);
  EXPECT_EQ(DB::User->Maxlv(), row.maxlv);
  EXPECT_EQ(Global::pProp->money(), row.money);
}

}  // namespace

TEST(SignIn, TheProfileThatIsKeptStaysKeptAfterARestart) {
  // The choice is None unless both sides were played, since otherwise there is nothing to compare.
  // In the last row the player dismisses the question: the device keeps 4 and 500, is signed out,
  // and the server keeps its 9.
  const std::vector<Case> cases = {
      {false, false, Choice::None, true, 0, 200, 0},
      {false, true, Choice::None, true, 9, 900, 9},
      {true, false, Choice::None, true, 4, 500, 4},
      {true, true, Choice::Server, true, 9, 900, 9},
      {true, true, Choice::Device, true, 4, 500, 4},
      {true, true, Choice::Dismiss, false, 4, 500, 9},
  };
  TestServerProcess server;
  int number = 0;
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << "case " << number);
    // The trace counts from 0 and the names from 1, so case 0 plays as player1. A new name for
    // each row keeps the rows apart on the one server.
    const std::string external = "player" + std::to_string(++number);
    // Declared outside both runs, because the second must find what the first stored.
    TemporaryDir dir;
    const std::string userid = server.UserFor("google", external);
    if (row.serverPlayed)
      server.SetProfile(userid, Json::Parse(R"({"User": {"maxlv": 9, "bMusic": false},
          "Backpack": {"prop": {"Money": 900, "Hint": 1}}, "GiftStalls": {"stalls": 5}})"));
    RunApart([&] {
      ProfileRun run(dir.path(), server.Url("/data"));
      DBMgr::I().Init();
      if (row.devicePlayed) Play();
      const std::optional<Authentication::ServerInfo> answer =
          AccountAnswer(run.driver, server, external);
      ASSERT_TRUE(answer && answer->code == 1);
      EXPECT_EQ(answer->data->user->UserId, userid);
      bool asked = false;
      DataCenter::neighbours.compare = [&](const DataCenter::Neighbours::Sides& sides,
                                           Action<bool> choose, Action<> dismissed) {
        asked = true;
        EXPECT_EQ(sides.theirUser.Maxlv(), 9);
        EXPECT_EQ(sides.ownUser.Maxlv(), 4);
        if (row.choice == Choice::Dismiss)
          dismissed();
        else
          choose(row.choice == Choice::Server);
      };
      DBMgr::I().LoginFinish(Authentication::PlatformType::Google, 1, answer, "provider-token");
      EXPECT_EQ(Storage::LoginPlatform(), "google");
      // WaitForUploads returns at once while the stores are settled, so the sign-in first gets
      // time to fetch the profile and fill the queues.
      run.Wait(0.5);
      run.WaitForUploads();
      EXPECT_EQ(asked, row.choice != Choice::None);
      EXPECT_FALSE(SceneMgr::pWaiting) << "the busy overlay is closed";
      ExpectProfile(row);
      // The played server profile says false here, so true shows that the flag was not taken from
      // it.
      EXPECT_TRUE(DB::User->BMusic()) << "the device's own settings stay";
      if (row.signedIn) {
        EXPECT_EQ(DB::Account->Userid(), userid);
      }
    });
    // Read after the first run has ended, so the value is what its uploads left on the server.
    EXPECT_EQ(server.Profile(userid)["User"]["maxlv"].AsInt(), row.serverMaxlv);
    RunApart([&] {
      ProfileRun run(dir.path(), server.Url("/data"));
      // No sign-in follows in this run: the start alone must bring back the profile and the
      // signed-in state.
      DBMgr::I().Init();
      run.Wait(0.5);
      EXPECT_TRUE(DBMgr::I().bInitEnd);
      ExpectProfile(row);
    });
  }
}

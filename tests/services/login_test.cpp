#include "data/db.h"
#include "data/models/all.h"
#include "data/server/data_manager.h"
#include "data/sign_in/db_mgr.h"
#include "data/storage.h"
#include "framework/global.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/login/login_panel.h"
#include "services/login/own_server_login.h"
#include "services/loopback.h"
#include "services/service_settings.h"
#include "standins/cloud/cloud_auth_stand_in.h"
#include "standins/login/activity_stand_in.h"
#include "support/game_test.h"

using Authentication::OwnServerLogin;
using Authentication::PlatformType;
using standins::ActivityStandIn;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Login : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    DB::Init();
    DataCenter::DataManager::I().SetUrl(server.Url("/data"));
    DBMgr::I().Init();
    Wait(0.2);
    ServiceSettings::Set("accountServerUrl", server.Url());
    ServiceSettings::Set("loginClientId", "zellora-test");
    ServiceSettings::Set("loginClientSecret", "test-secret");
    OwnServerLogin::Instance().openMask = [this](bool open) { masks.push_back(open); };
    AwaitListening(driver, server);
  }

  /// Runs a whole sign-in through the component, as the dialog starts it.
  void SignIn(PlatformType platform = PlatformType::Google) {
    OwnServerLogin::Instance().Login(
        platform,
        OwnServerLogin::LoginCallback(
            [this](PlatformType type, int ok, const auto& answer, const std::string& token) {
              results.push_back(fmt::format("{} {} {} {}", EnumName(type), ok,
                                            answer ? answer->code : -1, token));
            }),
        nullptr);
  }
  void Settle(double seconds = 4) {
    for (int i = 0; i < seconds * 10 && OwnServerLogin::Instance().cType != PlatformType::None; ++i)
      Wait(0.1);
    Wait(0.5);
  }

  TestServer server;
  std::vector<bool> masks;
  std::vector<std::string> results;
};

}  // namespace

TEST_F(Login, FromTheButtonToTheStoredProfile) {
  const std::string userid = server.UserFor("google", ActivityStandIn::TokenFor("google"));
  server.SetProfile(userid, Json::Parse(R"({"User": {"maxlv": 7}})"));
  SceneMgr::AddNode<LoginAndFireStore::LoginPanel>("Prefab/LoginDialog");
  Wait(0.5);
  EXPECT_EQ(TextAt("Google/Label"), "Sign in with Google");
  Tap("Google");
  Wait(0.5);
  EXPECT_EQ(TextAt("Card/Root/Ribbon/Title"), "Test sign-in");
  Tap("Done");
  for (int i = 0; i < 50 && DB::User->Maxlv() != 7; ++i) Wait(0.1);
  EXPECT_EQ(DB::User->Maxlv(), 7) << "the server's copy is taken by a new player";
  EXPECT_EQ(DB::Account->Userid(), userid);
  EXPECT_EQ(Storage::LoginPlatform(), "google");
  EXPECT_TRUE(standins::CloudAuthStandIn::I().userId) << "signed in to the cloud as well";
  Wait(0.5);
  EXPECT_THAT(Dialogs(), IsEmpty());
  for (const std::string& line : Log::Recent())
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("test-secret")));
}

TEST_F(Login, TheServerAnswersWhoThePlayerIs) {
  SignIn();
  Wait(0.2);
  SignIn(PlatformType::Facebook);
  EXPECT_THAT(masks, ElementsAre(true)) << "one sign-in at a time";
  Wait(3.1);
  Settle();
  EXPECT_THAT(results, ElementsAre("Google 1 1 " + ActivityStandIn::TokenFor("google")));
  EXPECT_THAT(masks, ElementsAre(true, false));
  EXPECT_EQ(server.Requests(TestServer::Route::Account), 1);
}

TEST_F(Login, APlatformThatSaysNoMakesNoRequest) {
  ActivityStandIn::I().outcome = standins::Outcome::Refuse;
  SignIn();
  Settle();
  ServiceSettings::Set("mainActivityClass", "com.example.Missing");
  SignIn();
  Settle();
  ActivityStandIn::I().outcome = standins::Outcome::Accept;
  SignIn(PlatformType::Apple);
  Settle();
  EXPECT_THAT(results, ElementsAre("Google 0 -1 ", "Google 0 -1 ", "Apple 0 -1 "))
      << "none waits for ever";
  EXPECT_EQ(server.Requests(TestServer::Route::Account), 0);
  EXPECT_THAT(masks, ElementsAre(true, false, true, false, true, false));
  EXPECT_THAT(Dialogs(), IsEmpty());
}

TEST_F(Login, ShortAnswerLinesFail) {
  ActivityStandIn::I().answers.late = true;  // only the lines below answer
  // A late answer may outlive this test, so what it writes lives as long as the callback.
  const auto success = std::make_shared<std::optional<bool>>();
  for (const std::string line : {"login|succ", "login|succ|google", "login|succ|google|",
                                 "nonsense", "login|succ|google|t"}) {
    success->reset();
    OwnServerLogin::Instance().Login(
        PlatformType::Google,
        OwnServerLogin::FinishedCallback(
            [success](bool ok, PlatformType, std::string) { *success = ok; }),
        nullptr);
    standins::Bridge::Send("LoginManager", "LoginCall", line);
    Wait(0.1);
    EXPECT_EQ(*success, line.ends_with("|t")) << line;
  }
}

TEST_F(Login, AServerThatRefusesOrIsNotThereEndsInATip) {
  server.FailNext(TestServer::Route::Account, TestServer::Fault::Code0);
  server.FailNext(TestServer::Route::Account, TestServer::Fault::Garbage);
  for (int i = 0; i < 2; ++i) {
    SignIn();
    Wait(3.1);
    Settle();
  }
  ServiceSettings::Set("accountServerUrl", "");
  SignIn();
  Wait(3.1);
  Settle();
  EXPECT_THAT(results,
              ElementsAre("Google 0 0 " + ActivityStandIn::TokenFor("google"),
                          "Google 0 -1 " + ActivityStandIn::TokenFor("google"), "Google 0 -1 "));
  EXPECT_THAT(Dialogs(), ElementsAre("TipDialog", "TipDialog", "TipDialog"));
  EXPECT_EQ(TextAt("Message"), "We couldn't sign you in. Please try again later.");
  EXPECT_FALSE(DataCenter::DataManager::I().bLogined);
  const auto& log = Log::Recent();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.find("Request own server code:0 error:") !=
                                   std::string::npos;
                          }),
            1);
}

TEST_F(Login, WithoutANetworkTheDialogSaysSoAndAsksNobody) {
  Device::Get().settings().Set("flightMode", true);
  SceneMgr::AddNode<LoginAndFireStore::LoginPanel>("Prefab/LoginDialog");
  Wait(0.5);
  Tap("Facebook");
  Wait(2.5);
  EXPECT_THAT(Dialogs(), ElementsAre("WaitingDialog")) << "a spinner, for 3 s";
  Wait(1);
  EXPECT_THAT(Dialogs(), ElementsAre("TipDialog"));
  EXPECT_THAT(masks, IsEmpty());
  EXPECT_TRUE(standins::Bridge::CallsOf(ServiceSettings::Text("mainActivityClass"), "FacebookLogin")
                  .empty());
}

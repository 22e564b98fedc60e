#include "services/update/update_version.h"

#include "framework/loading/load_mgr.h"
#include "framework/loading/util_file.h"
#include "platform/device.h"
#include "platform/facts.h"
#include "platform/files.h"
#include "services/service_settings.h"
#include "support/game_test.h"
#include "test_server.h"

using Downloaded::UpdateVersion;

namespace {

class ConfigurationUpdate : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    ServiceSettings::Set("updateServerUrl", server->Url());
    Serve("version_manifest.json", R"({"cfgs":{}})");
  }

  /// Puts a file where the update server serves this version's configuration from.
  void Serve(const std::string& file, const std::string& body) {
    Files::Write(files + "/config/" + Facts::Version() + "/" + file, body);
  }

  /// Runs a check to its end, counting its callbacks.
  void Check() {
    auto update = UpdateVersion::Create();
    update->func_progress_add = [this] { ++added; };
    update->func_progress_del = [this] { ++answered; };
    update->func_finish = [this] { ++finished; };
    const int before = finished;
    update->CheckVersion();
    for (int i = 0; i < 300 && finished == before; ++i) Step();
  }

  std::string Local(const std::string& file) { return Util::File::ReadFile(file).value_or("none"); }
  /// The files asked for besides the manifest.
  int Fetched() { return server->Requests(TestServer::Route::Update) - 1; }

  std::string files = Device::Get().dataDir() + "/server";
  std::unique_ptr<TestServer> server =
      std::make_unique<TestServer>(TestServer::Options{.files = files});
  int added = 0, answered = 0, finished = 0;
};

}  // namespace

TEST_F(ConfigurationUpdate, FetchesWhatChangedAndTheNewTableTakesEffect) {
  Util::File::WriteFile(UpdateVersion::VersionFile,
                        R"({"cfgs":{"Json/cf_const.json":"1","Json/cfgLevels.json":"1"}})");
  Serve("version_manifest.json",
        R"({"cfgs":{"Json/cf_const.json":"2","Json/cfgLevels.json":"1","Json/new.json":"1"}})");
  Serve("Json/cf_const.json", R"({"linkNum":2})");
  Serve("Json/new.json", "[1]");
  Check();
  EXPECT_EQ(Fetched(), 2);
  EXPECT_EQ(LoadMgr::LoadText("Json/cf_const", ".json"), R"({"linkNum":2})");
  EXPECT_EQ(Local(UpdateVersion::VersionFile),
            R"({"cfgs":{"Json/cf_const.json":"2","Json/cfgLevels.json":"1","Json/new.json":"1"}})");
  EXPECT_EQ(added, 2);
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(finished, 1);
}

TEST_F(ConfigurationUpdate, IdenticalManifestsFinishAtOnce) {
  Util::File::WriteFile(UpdateVersion::VersionFile, R"({"cfgs":{"Json/a.json":"1"}})");
  Serve("version_manifest.json", R"({"cfgs":{"Json/a.json":"1"}})");
  Check();
  EXPECT_EQ(Fetched(), 0);
  EXPECT_EQ(added + answered, 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(ConfigurationUpdate, HostileNamesAndBrokenBodiesChangeNothing) {
  Util::File::WriteFile(UpdateVersion::VersionFile, "this is no manifest");
  Serve("version_manifest.json", R"({"cfgs":{"../../escape.json":"1","/etc/x.json":"1",
      "Json/../up.json":"1","Json/a b.json":"1","Json//a.json":"1","Json/broken.json":"2",
      "Json/missing.json":"1","Json/good.json":"1"}})");
  Serve("Json/broken.json", R"({"cut off":)");
  Serve("Json/good.json", "{}");
  Check();
  EXPECT_EQ(Fetched(), 3) << "an unreadable local manifest counts as empty";
  EXPECT_EQ(added, 8);
  EXPECT_EQ(answered, 8);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Local(UpdateVersion::VersionFile), R"({"cfgs":{"Json/good.json":"1"}})")
      << "failed files keep no version, so the next launch fetches them again";
  EXPECT_EQ(Local("Json/broken.json"), "none");
  EXPECT_EQ(Local("Json/missing.json"), "none");
  EXPECT_FALSE(Files::Exists(Device::Get().dataDir() + "/escape.json"));
}

TEST_F(ConfigurationUpdate, ATableThatDoesNotReadAsThePackagedOneKeepsTheLastGoodCopy) {
  const struct {
    const char* file;
    const char* body;
    bool taken;
  } cases[] = {
      {"Json/cf_const.json", R"({"linkNum":3,"aNewConstant":"x"})", true},
      {"Json/cf_const.json", R"({"linkNum":"3","boomTime":2.5})", true},
      {"Json/cf_const.json", "[]", false},
      {"Json/cf_const.json", "{}", false},
      {"Json/cf_const.json", R"({"linkNum":"three"})", false},
      {"Json/cf_const.json", R"({"isOpenSignIn":1})", false},
      {"Json/cfbt_SignIn.json", R"([{"id":1,"rew":null},{"id":2,"name":"SignInDay"}])", true},
      {"Json/cfbt_SignIn.json", "[]", false},
      {"Json/cfbt_SignIn.json", R"([{"id":1,"name":"SignInDay","rew":"0|100"},{"id":2,"name":5}])",
       false},
      {"Json/cfbt_SignIn.json", R"([{"id":"1"}])", false},
      {"Json/cfbt_PVPFighterAI.json", R"([{"id":1,"sfail":0.5}])", true},
      {"Json/cfbt_SignIn.json", R"([{"id":4294967296}])", false},
      {"Json/cfbt_SignIn.json", R"({"id":1})", false},
      {"Json/notPackaged.json", "7", true},
  };
  for (const auto& [file, body, taken] : cases) {
    const std::string good = R"({"good":"copy"})";
    Util::File::WriteFile(file, good);
    Util::File::WriteFile(UpdateVersion::VersionFile,
                          fmt::format(R"({{"cfgs":{{"{}":"1"}}}})", file));
    Serve("version_manifest.json", fmt::format(R"({{"cfgs":{{"{}":"2"}}}})", file));
    Serve(file, body);
    Check();
    EXPECT_EQ(Local(file), taken ? body : good) << file << " " << body;
    EXPECT_EQ(Local(UpdateVersion::VersionFile),
              fmt::format(R"({{"cfgs":{{"{}":"{}"}}}})", file, taken ? 2 : 1))
        << file << " " << body;
  }
}

TEST_F(ConfigurationUpdate, NoServerOrNoManifestStartsWithWhatIsThere) {
  server->FailNext(TestServer::Route::Update, TestServer::Fault::Garbage);
  Check();
  EXPECT_EQ(finished, 1);
  ServiceSettings::Set("updateServerUrl", "");
  Check();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(server->Requests(TestServer::Route::Update), 1);
  EXPECT_EQ(Local(UpdateVersion::VersionFile), "none");
}

TEST_F(ConfigurationUpdate, ACheckThatLosesTheRaceStillWritesItsFiles) {
  Serve("version_manifest.json", R"({"cfgs":{"Json/a.json":"1"}})");
  Serve("Json/a.json", "{}");
  server->FailNext(TestServer::Route::Update, TestServer::Fault::Late, 2, 0.3);
  auto update = UpdateVersion::Create();
  update->func_finish = [this] { ++finished; };
  update->CheckVersion();
  update->func_finish = {};
  update.reset();
  Wait(2);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Local("Json/a.json"), "{}");
}

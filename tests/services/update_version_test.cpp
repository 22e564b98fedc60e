#include "services/update/update_version.h"

#include "framework/loading/load_mgr.h"
#include "framework/loading/util_file.h"
#include "platform/facts.h"
#include "platform/files.h"
#include "services/service_settings.h"
#include "services/support/scripted_server.h"
#include "support/game_test.h"

using Downloaded::UpdateVersion;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class ConfigurationUpdate : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    ServiceSettings::Set("updateServerUrl", web.url());
    folder = "/config/" + Facts::Version() + "/";
    Serve("version_manifest.json", R"({"cfgs":{}})");
  }

  void Serve(const std::string& file, const std::string& body, int status = 200) {
    web.Serve(folder + file, body, status);
  }

  /// Runs a check to its end; the counts of its callbacks.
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
  std::vector<std::string> Fetched() {
    std::vector<std::string> files;
    for (const std::string& path : web.paths())
      if (!path.ends_with(UpdateVersion::VersionFile)) files.push_back(path.substr(folder.size()));
    return files;
  }

  ScriptedServer web;
  std::string folder;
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
  EXPECT_THAT(Fetched(), UnorderedElementsAre("Json/cf_const.json", "Json/new.json"));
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
  EXPECT_THAT(Fetched(), IsEmpty());
  EXPECT_EQ(added + answered, 0);
  EXPECT_EQ(finished, 1);
}

TEST_F(ConfigurationUpdate, HostileNamesAndBrokenBodiesChangeNothing) {
  Util::File::WriteFile(UpdateVersion::VersionFile, "this is no manifest");
  Serve("version_manifest.json", R"({"cfgs":{"../../escape.json":"1","/etc/x.json":"1",
      "Json/../up.json":"1","Json/a b.json":"1","Json//a.json":"1","Json/broken.json":"2",
      "Json/missing.json":"1","Json/good.json":"1"}})");
  Serve("Json/broken.json", R"({"cut off":)");
  Serve("Json/missing.json", "gone", 404);
  Serve("Json/good.json", "{}");
  Check();
  EXPECT_THAT(Fetched(),
              UnorderedElementsAre("Json/broken.json", "Json/missing.json", "Json/good.json"))
      << "an unreadable local manifest counts as empty";
  EXPECT_EQ(added, 8);
  EXPECT_EQ(answered, 8);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Local(UpdateVersion::VersionFile), R"({"cfgs":{"Json/good.json":"1"}})")
      << "failed files keep no version, so the next launch fetches them again";
  EXPECT_EQ(Local("Json/broken.json"), "none");
  EXPECT_EQ(Local("Json/missing.json"), "none");
  EXPECT_FALSE(Files::Exists(Device::Get().dataDir() + "/escape.json"));
}

TEST_F(ConfigurationUpdate, NoServerOrNoManifestStartsWithWhatIsThere) {
  Serve("version_manifest.json", "<html>", 200);
  Check();
  EXPECT_EQ(finished, 1);
  ServiceSettings::Set("updateServerUrl", "");
  Check();
  EXPECT_EQ(finished, 2);
  EXPECT_THAT(web.paths(), ElementsAre("/config/" + Facts::Version() + "/version_manifest.json"));
  EXPECT_EQ(Local(UpdateVersion::VersionFile), "none");
}

TEST_F(ConfigurationUpdate, ACheckThatLosesTheRaceStillWritesItsFiles) {
  Serve("version_manifest.json", R"({"cfgs":{"Json/a.json":"1"}})");
  web.Handle("GET", folder + "Json/a.json", [](const ScriptedServer::Request&) {
    return ScriptedServer::Reply{200, "{}", std::chrono::milliseconds(300)};
  });
  auto update = UpdateVersion::Create();
  update->func_finish = [this] { ++finished; };
  update->CheckVersion();
  update->func_finish = {};
  update.reset();
  Wait(1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Local("Json/a.json"), "{}");
}

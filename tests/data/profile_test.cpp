/*
 * Boots the game for the data tests and gives them runs in separate processes. BootGame serves
 * both the in-process fixture and ProfileRun, so the two start from the same state. RunApart hands
 * its child's result to the parent through the exit code alone, so failures and leftover errors
 * must be collected before the child ends.
 */
#include "data/profile_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "data/config/data_cfg.h"
#include "data/neighbours.h"
#include "data/server/http_manager.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "engine/scene/template_source.h"
#include "framework/global.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace {

void BootGame(Driver& driver) {
  Global::SetUp();
  Json boot = PackagedJson("Boot");
  // The scene name is replaced before the template is built, so the start-up loads an empty scene.
  boot.EditObject()["InitManager"].Set("sLoadScene", "EmptyScene");
  Stage::Get().root().Adopt(BuildTemplate("Boot", boot));
  driver.Wait(0.05);
  SetUpNeighbours();
  DB::Init();
  // As the start-up does: the models first, with the tables' values still zero, then the tables.
  DataCfg::Init();
}

}  // namespace

void SetUpNeighbours() {
  DataCenter::neighbours.starMapLevelCount = [] { return 100; };
}

void ProfileTest::SetUp() {
  GameTest::SetUp();
  BootGame(driver);
}

Json ProfileTest::Pref(const std::string& key) { return Device::Get().preferences().Get(key); }

void ProfileTest::SetPref(const std::string& key, const Json& value) {
  Device::Get().preferences().Set(key, value);
}

void RunApart(const std::function<void()>& body) {
  // Text still buffered at the fork would otherwise be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    std::fflush(nullptr);
    // _exit leaves out the exit handlers and static destructors inherited from the parent. An
    // ASSERT that fails in `body` only returns from it, so this line still reports it.
    _exit(testing::Test::HasFailure() || !TakeErrors().empty() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed";
}

ProfileRun::ProfileRun(const std::string& dataDir, const std::string& dataUrl)
    : driver({.dataDir = dataDir}) {
  BootGame(driver);
  DataCenter::DataManager::I().SetUrl(dataUrl);
}

ProfileRun::~ProfileRun() {
  // Quitting comes first, so that errors raised while shutting down are counted too.
  driver.Quit();
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, testing::IsEmpty());
}

void ProfileRun::Tell(const std::string& url) {
  bool done = false;
  DataCenter::HttpManager::Send(
      DataCenter::HttpManager::Request(url, platform::HttpRequest::Method::Get, false, true),
      [&](const platform::HttpResponse* response) {
        EXPECT_TRUE(response) << url;
        // Set without an answer as well, or the loop below would not end.
        done = true;
      });
  while (!done) Wait(0.05);
}

void ProfileRun::WaitForUploads(double seconds) {
  const auto idle = [] {
    for (const auto& store : DataCenter::DataManager::I().dictCls())
      if (!store->IsSettled()) return false;
    return true;
  };
  for (double waited = 0; waited < seconds && !idle(); waited += 0.1) Wait(0.1);
  EXPECT_TRUE(idle()) << "the uploads did not end";
}

TemporaryDir::TemporaryDir() {
  // mkdtemp writes the final name over the X's, so it needs a buffer that can be changed.
  std::string pattern = (std::filesystem::temp_directory_path() / "zellora-data-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
}

TemporaryDir::~TemporaryDir() { std::filesystem::remove_all(path_); }

#include "framework/loading/util_file.h"
#include "platform/device.h"
#include "platform/files.h"
#include "services/adverts/advertising_mgr.h"
#include "services/loopback.h"
#include "services/service_settings.h"
#include "support/game_test.h"

namespace {

class OwnAdvertDownload : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    ServiceSettings::Set("updateServerUrl", server->Url());
    Files::Write(files + "/advertvideo/clips/pebble.webm", "video bytes");
    AwaitListening(driver, *server);
  }

  /// Loads a catalogue of one downloaded video and lets its download end.
  void Catalogue(const std::string& file) {
    Util::File::WriteFile("Json/cfgAdvertising.json",
                          R"({"active":true,"infos":[{"id":2,"weight":1,"file":")" + file +
                              R"(","appName":"Pebble Garden"}]})");
    AdvertisingMgr::I().Init();
    Wait(1);
  }

  std::string files = Device::Get().dataDir() + "/server";
  std::unique_ptr<TestServer> server =
      std::make_unique<TestServer>(TestServer::Options{.files = files});
};

}  // namespace

TEST_F(OwnAdvertDownload, FetchesTheNextVideoOnceAndKeepsIt) {
  Catalogue("clips/pebble.webm");
  EXPECT_EQ(Files::Read(Device::Get().dataDir() + "/clips/pebble.webm"), "video bytes");
  AdvertisingMgr::I().LoadData();
  Wait(1);
  EXPECT_EQ(server->Requests(TestServer::Route::Update), 1) << "a kept video is not fetched again";
  EXPECT_EQ(AdvertisingMgr::I().Data().appName, "Pebble Garden");
}

TEST_F(OwnAdvertDownload, RefusesNamesThatCouldLeaveItsFolder) {
  for (const std::string file : {"../escape.webm", "/tmp/escape.webm", "clips/../../x.webm", ""})
    Catalogue(file);
  EXPECT_EQ(server->Requests(TestServer::Route::Update), 0);
  EXPECT_FALSE(Files::Exists(Device::Get().dataDir() + "/../escape.webm"));
}

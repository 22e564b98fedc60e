/*
 * Plays the game's own advert clips in their dialog and checks the result that the asker receives.
 * SetUp leaves the advert service without a rewarded advert, and Ask then requests one and gathers
 * the answer. One test follows a clip to its end, the other gives the player a file that is no
 * video.
 */
#include "data/config/const_tables.h"
#include "data/db.h"
#include "engine/draw/image.h"
#include "framework/global.h"
#include "framework/loading/util_file.h"
#include "framework/scenes/scene_mgr.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/advertising_mgr.h"
#include "standins/adverts/advert_stand_in.h"
#include "standins/video/video_player.h"
#include "support/game_test.h"

using standins::VideoPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A rewarded advert with none from the advert service: the game's own, from its catalogue.
class OwnAdvertClip : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Boot();
    DB::Init();
    AdManager::I().Initialize();
    standins::AdvertStandIn::I().rewardReady = false;
    // Upper limit of the countdown: the 12 s clip stays below 15 and so shows its own length.
    cf_const::customAdsVideoTimeMax = 15;
  }

  void Ask() {
    // Init runs here and not in SetUp, so that a catalogue written by the test is already in
    // place.
    AdvertisingMgr::I().Init();
    Global::ShowRewardedVideo([this](const std::string& result) { results.push_back(result); },
                              REWARD_PLACE::AdHint);
    Wait(0.1);
  }

  std::vector<std::string> results;
};

}  // namespace

TEST_F(OwnAdvertClip, ThePackagedClipPlaysToItsEndAndIsWatched) {
  // The packaged catalogue, as it ships.
  Ask();
  ASSERT_THAT(Dialogs(), ElementsAre("AdvertisingDialog"));
  EXPECT_EQ(TextAt("TextGame"), "Pebble Garden");
  EXPECT_TRUE(
      SceneMgr::showingDialogs.back()->At("Bottom/ImageIcon").Require<engine::Image>().sprite)
      << "the promoted app's icon";
  EXPECT_EQ(TextAt("Time/Value"), "12s") << "the clip is shorter than the longest countdown";
  const VideoPlayer& player = VideoPlayer::I();
  ASSERT_TRUE(player.picture());
  EXPECT_EQ(player.picture().size(), engine::Vec2(360, 640));
  const int firstRevision = player.picture().data().revision;

  Wait(6);
  EXPECT_GT(player.picture().data().revision, firstRevision + 100) << "a new picture each frame";
  // Ask has let 0.1 s pass and the wait adds 6 s, hence 6.1.
  EXPECT_NEAR(player.time(), 6.1, 0.05);
  EXPECT_ANY_THROW(Tap("Close")) << "not before the countdown ends";
  // Brings the total to about 12.6 s, past the 12 s countdown, so Close takes the tap.
  Wait(6.5);
  Tap("Close");
  Step();
  EXPECT_THAT(results, ElementsAre("succ"));
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_FALSE(player.picture()) << "the file is closed";
}

TEST_F(OwnAdvertClip, ADamagedVideoClosesTheDialogWithFail) {
  // The file exists, so the failure comes from its content; weight 1 against 0 steers the choice
  // to it although a playable clip is listed.
  Files::Write(Device::Get().dataDir() + "/broken.mp4", "not a video at all");
  Util::File::WriteFile("Json/cfgAdvertising.json", R"({"active":true,"infos":[
      {"id":2,"file":"broken.mp4","weight":1,"appName":"Broken","install":""},
      {"id":1,"file":"AdvertisingCustom/Video/pebble_garden.mp4","weight":0,"appName":"Pebble Garden","install":""}]})");
  Ask();
  EXPECT_THAT(results, ElementsAre("fail"));
  EXPECT_THAT(Dialogs(), IsEmpty());
}

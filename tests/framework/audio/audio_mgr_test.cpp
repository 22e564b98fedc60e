/*
 * Checks which requests to the audio manager really start a clip, using the device's history of
 * started clips. The fixture boots the game and skips the tests when no sounds are baked. The
 * tests set the music and sound switches through Init, make their requests and compare the result
 * of Played(). Played() uses up what it returns, so a later check sees just the clips started
 * after the earlier one.
 */
#include "framework/audio/audio_mgr.h"

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sounds : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!Device::Get().resources().Has("Sounds/button.wav")) GTEST_SKIP() << "no sounds are baked";
    Boot();
  }

  AudioMgr& audio() { return AudioMgr::I(); }
  /// The clips started since the last call, without their folder.
  std::vector<std::string> Played() {
    std::vector<std::string> played;
    for (const std::string& clip : Device::Get().audio().history())
      played.push_back(clip.substr(7));
    // seen_ counts the clips already handed out: with three in the history and two seen, one is
    // returned and seen_ becomes 3. The min keeps the erase in range when the history is shorter
    // than seen_.
    played.erase(played.begin(), played.begin() + std::min(seen_, played.size()));
    seen_ += played.size();
    return played;
  }

 private:
  size_t seen_ = 0;
};

TEST_F(Sounds, SilentUntilInit) {
  audio().PlaySound("button");
  audio().PlayMusic("bgm1");
  audio().PlaySoundLoop("coin");
  EXPECT_THAT(Played(), IsEmpty());
  audio().Init(true, true);
  // The music key asked for before Init is kept, so resuming starts bgm1; the early sound and loop
  // are lost.
  audio().ResumeMusic();
  audio().PlaySound("button");
  EXPECT_THAT(Played(), ElementsAre("bgm1", "button"));
}

TEST_F(Sounds, ASoundRestsForItsIntervalEvenWhileAllIsPaused) {
  audio().Init(false, true);
  audio().audioInfos["block"].interval = 0.5f;
  audio().PlaySound("block");
  audio().PlaySound("block");
  Tween::PauseAll();
  Wait(0.3);
  audio().PlaySound("block");
  EXPECT_THAT(Played(), ElementsAre("block"));
  // The refused try at 0.3 s does not restart the rest of 0.5 s, so at 0.55 s the sound plays
  // again.
  Wait(0.25);
  audio().PlaySound("block");
  EXPECT_THAT(Played(), ElementsAre("block"));
}

TEST_F(Sounds, MusicKeepsItsKeyAndFollowsTheSwitch) {
  audio().Init(true, false);
  audio().PlayMusic("bgm1");
  audio().PauseMusic();
  audio().PlayMusic("bgm1");
  EXPECT_THAT(Played(), ElementsAre("bgm1")) << "the same music again does nothing";
  audio().SetMusicOn(false);
  audio().SetMusicOn(true);
  audio().SetMusicOn(true);
  EXPECT_THAT(Played(), ElementsAre("bgm1")) << "switched on, it starts again";
  audio().StopMusic();
  audio().PlayMusic("bgm1");
  EXPECT_THAT(Played(), ElementsAre("bgm1"));
  audio().PlayMusic("missing");
  EXPECT_THAT(Played(), IsEmpty()) << "an unknown music key is kept, and plays nothing";
}

TEST_F(Sounds, AnUnknownKeyIsRecorded) {
  audio().Init(false, true);
  audio().PlaySound("nothing");
  EXPECT_THAT(TakeErrors(), ElementsAre("AudioMgr play not key:nothing"));
  audio().PlaySoundLoop("coin");
  audio().PlaySoundLoop("coin");
  audio().StopSoundLoop("coin");
  audio().StopSoundLoop("coin");
  EXPECT_THAT(Played(), ElementsAre("coin", "coin"));
}

}  // namespace

/*
 * Checks which links the desktop agrees to open, and that voices keep their state when there is no
 * sound device.
 */
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/resources.h"
#include "support/game_test.h"

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
  platform::Desktop desktop(true);
  for (const char* link : {"https://example.org/terms", "http://example.org",
                           "mailto:help@example.org?subject=Zellora%20(1.0.0)"})
    EXPECT_TRUE(desktop.OpenLink(link)) << link;
  EXPECT_EQ(desktop.lastLink(), "mailto:help@example.org?subject=Zellora%20(1.0.0)");
  // A local file, a script, something shaped like a command-line option, an empty text and a shell
  // command: none is a web or mail address.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "; rm -rf ~"})
    EXPECT_FALSE(desktop.OpenLink(link)) << link;
  // A refused link does not replace the last one accepted.
  EXPECT_EQ(desktop.lastLink(), "mailto:help@example.org?subject=Zellora%20(1.0.0)");
}

using Silence = GameTest;

TEST_F(Silence, WithoutASoundDeviceEverythingPlaysOnUnheard) {
  platform::Audio audio(Device::Get().resources(), false);
  ASSERT_FALSE(audio.HasDevice());
  platform::Voice music(audio, platform::Voice::Kind::Music);
  platform::Voice sound(audio, platform::Voice::Kind::Sound);
  music.Play("Sounds/bgm1", 0.8f, true);
  sound.Play("Sounds/no_such_sound", 1, false);
  // Exactly one error: the missing sound is reported, the missing device is not.
  EXPECT_EQ(TakeErrors().size(), 1u) << "a missing sound is a fault of ours, device or not";
  music.Pause();
  // Nothing is heard, so playing, pausing and volume must be tracked apart from any device.
  EXPECT_FALSE(music.IsPlaying());
  music.Unpause();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.volume(), 0.8f);
}

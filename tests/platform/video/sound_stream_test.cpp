/*
 * Pushes samples into a sound stream and watches its queue drain, once with a device and once
 * without one.
 */
#include "platform/video/sound_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio.h"
#include "platform/resources.h"

namespace {

using platform::SoundStream;

void WaitWhileQueued(const SoundStream& stream, int above) {
  // The limit turns a stalled device into a failed expectation in the caller instead of an endless
  // loop.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (stream.Queued() > above && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

TEST(SoundStream, TheMixerPlaysWhatIsPushedMutedOrNot) {
  // A device that plays in real time into nothing.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::Resources resources("");
  // SDL reads the driver's name when its audio starts, so the variable has to be set before this
  // line.
  platform::Audio audio(resources, true);
  ASSERT_TRUE(audio.HasDevice());
  SoundStream stream(audio);
  ASSERT_TRUE(stream.audible());
  // Push counts frames, not values: a tenth of a second is kRate / 10 frames, and each frame takes
  // kChannels values in the vector.
  const std::vector<int16_t> tone(SoundStream::kRate / 10 * SoundStream::kChannels, 1000);
  stream.Push(tone.data(), SoundStream::kRate / 10);
  EXPECT_GT(stream.Queued(), 0);
  WaitWhileQueued(stream, 0);
  EXPECT_EQ(stream.Queued(), 0);
  stream.SetMuted(true);
  stream.Push(tone.data(), SoundStream::kRate / 10);
  WaitWhileQueued(stream, 0);
  EXPECT_EQ(stream.Queued(), 0) << "muted, it keeps time";
}

TEST(SoundStream, WithoutADeviceItTakesNothing) {
  platform::Resources resources("");
  platform::Audio audio(resources, false);
  SoundStream stream(audio);
  EXPECT_FALSE(stream.audible());
  const int16_t samples[4] = {};
  stream.Push(samples, 2);
  EXPECT_EQ(stream.Queued(), 0);
}

/*
 * Opens the packaged clip and checks its figures, the timing of its pictures and its sound, then
 * that unusable files are refused with a reason. Frame takes a time in seconds and returns 1 when
 * it has filled the buffer with a new picture, 0 when the one given before still stands.
 */
#include "platform/video/video_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "platform/resources.h"

namespace {

using platform::VideoFile;

constexpr int kRate = 44100;

std::string Clip() {
  return platform::Resources("").PathOf("AdvertisingCustom/Video/pebble_garden.mp4");
}

std::unique_ptr<VideoFile> Open(const std::string& path, std::string& error) {
  return VideoFile::Open(path, kRate, 2, error);
}

/// The mean brightness of a frame's pixels.
double Brightness(const std::vector<uint8_t>& rgba) {
  return std::accumulate(rgba.begin(), rgba.end(), 0.0) / double(rgba.size());
}

}  // namespace

TEST(VideoFile, ThePackagedClipIsPortraitTwelveSecondsWithSound) {
  std::string error;
  const auto video = Open(Clip(), error);
  ASSERT_TRUE(video) << error;
  EXPECT_EQ(video->info().width, 360);
  EXPECT_EQ(video->info().height, 640);
  EXPECT_EQ(video->info().frameRate, 25);
  EXPECT_EQ(video->info().frameCount, 300);
  EXPECT_TRUE(video->info().hasAudio);
}

TEST(VideoFile, FramesComeWhenTheyAreDueAndChange) {
  std::string error;
  const auto video = Open(Clip(), error);
  ASSERT_TRUE(video) << error;
  std::vector<uint8_t> first, later;
  EXPECT_EQ(video->Frame(0, first), 1);
  EXPECT_EQ(first.size(), 360u * 640 * 4);
  EXPECT_EQ(first[3], 255) << "opaque";
  // At 25 frames a second the second frame is due at 0.04 s.
  EXPECT_EQ(video->Frame(0.01, later), 0) << "the next frame is not due yet";
  EXPECT_EQ(video->Frame(6, later), 1) << "skips to the frame due";
  EXPECT_GT(std::abs(Brightness(later) - Brightness(first)), 0.5) << "pebbles have fallen";
  // The clip ends at 300 / 25 = 12 s, so a time far beyond that gives the last frame once and then
  // nothing new.
  EXPECT_EQ(video->Frame(60, later), 1);
  EXPECT_EQ(video->Frame(61, later), 0) << "the last frame stays";
}

TEST(VideoFile, SoundLastsAsLongAsThePictureAndIsNotSilent) {
  std::string error;
  const auto video = Open(Clip(), error);
  ASSERT_TRUE(video) << error;
  std::vector<int16_t> block(4096 * 2);
  int frames = 0, peak = 0;
  // Audio counts frames of two interleaved samples, hence got * 2. Widening to int lets a sample
  // of -32768 count as 32768, which the clipping check below then catches.
  for (int got; (got = video->Audio(block.data(), 4096)) > 0; frames += got)
    for (int i = 0; i < got * 2; ++i) peak = std::max(peak, std::abs(int(block[i])));
  // 12 s at 44100 frames a second make 529200, and a tenth of a second either way is allowed.
  EXPECT_NEAR(frames, 12 * kRate, kRate / 10.0);
  EXPECT_GT(peak, 3000);
  EXPECT_LT(peak, 32767) << "no clipping";
}

TEST(VideoFile, AMissingOrDamagedFileFailsWithAReason) {
  const std::string folder = testing::TempDir();
  const std::string garbage = folder + "/garbage.mp4", cut = folder + "/cut.mp4";
  std::ofstream(garbage) << "not a video at all";
  std::filesystem::copy_file(Clip(), cut, std::filesystem::copy_options::overwrite_existing);
  // The first 3000 bytes stay, so the file begins like a video and then breaks off.
  std::filesystem::resize_file(cut, 3000);
  for (const std::string& path : {folder + "/none.mp4", garbage, cut}) {
    std::string error;
    EXPECT_FALSE(Open(path, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

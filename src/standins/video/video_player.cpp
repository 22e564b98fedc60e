/*
 * Plays one video file at a time. Prepare opens it and decodes the first picture; each Update then
 * moves the clock, decodes the picture for that time and tops up the sound. Pictures follow the
 * clock, while sound is read ahead of it. With decodes set, the answers and the clock work without
 * a file.
 */
#include "standins/video/video_player.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/video/sound_stream.h"
#include "platform/video/video_file.h"

namespace standins {
namespace {

using platform::SoundStream;

/// How far the sound is decoded ahead of the picture, so that a slow frame leaves no gap.
constexpr int kSoundAhead = SoundStream::kRate / 4;

}  // namespace

VideoPlayer& VideoPlayer::I() {
  static VideoPlayer player;
  return player;
}

VideoPlayer::VideoPlayer() = default;
// Defined here, where the types held by the unique_ptr members are complete.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(const std::string& file,
                          std::function<void(std::optional<Prepared>)> done) {
  Close();
  path = file;
  std::optional<Prepared> prepared = decodes;
  if (!prepared) {
    std::string error;
    file_ = platform::VideoFile::Open(file, SoundStream::kRate, SoundStream::kChannels, error);
    if (file_ && file_->info().frameRate > 0) {
      prepared = Prepared{file_->info().frameCount, file_->info().frameRate};
      Decode();
    } else {
      platform::Log::Warning(fmt::format("VideoPlayer: cannot play {}: {}", file,
                                         file_ ? "it has no frame rate" : error));
      file_.reset();
    }
  }
  // Posted even though the result is known, so the caller's handler does not run inside Prepare.
  platform::Device::Get().Post([done = std::move(done), prepared] { done(prepared); });
}

void VideoPlayer::Stop() {
  playing = false;
  Close();
}

void VideoPlayer::Close() {
  sound_.reset();
  file_.reset();
  picture_ = {};
  time_ = 0;
}

void VideoPlayer::SetMuted(bool value) {
  muted = value;
  if (sound_) sound_->SetMuted(value);
}

void VideoPlayer::Update(double seconds) {
  if (!playing) return;
  // Advanced before the file check, so the clock also runs for a length scripted through decodes.
  time_ += seconds;
  if (!file_) return;
  // Made on the first playing Update, so a video that is merely prepared has no sound stream; a
  // mute set earlier is applied here.
  if (!sound_ && file_->info().hasAudio) {
    sound_ = std::make_unique<SoundStream>(platform::Device::Get().audio());
    sound_->SetMuted(muted);
  }
  Decode();
  FeedSound();
}

void VideoPlayer::Decode() {
  const int got = file_->Frame(time_, rgba_);
  if (got < 0) {
    // The picture stays where the damage begins; the advert's countdown goes on regardless.
    platform::Log::Warning("VideoPlayer: the video is damaged: " + path);
    playing = false;
    return;
  }
  // Zero means that no new picture is due and the one on show stays.
  if (got == 0) return;
  engine::Bitmap bitmap{file_->info().width, file_->info().height, rgba_};
  if (picture_)
    picture_.Replace(std::move(bitmap));
  else
    picture_ = engine::Sprite::FromBitmap(std::move(bitmap));
}

void VideoPlayer::FeedSound() {
  if (!sound_ || !sound_->audible()) return;
  std::vector<int16_t> block(size_t(kSoundAhead) * SoundStream::kChannels);
  // Refills once more than a quarter of the lead is missing, which avoids tiny reads. If the lead
  // were 12000, a queue of 9000 would be left alone and one of 8000 would ask for 4000.
  for (int missing; (missing = kSoundAhead - sound_->Queued()) > kSoundAhead / 4;) {
    const int got = file_->Audio(block.data(), missing);
    if (got <= 0) return;
    sound_->Push(block.data(), got);
  }
}

}  // namespace standins

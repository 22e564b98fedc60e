/*
 * Mixes queued samples into SDL_mixer's final output. Push appends them on the caller's side, and
 * the post-mix effect Mix adds them to the mixer's buffer on its own thread and takes them off the
 * queue. One mutex guards the queue and the mute flag between the two.
 */
#include "platform/video/sound_stream.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio.h"

namespace platform {

SoundStream::SoundStream(Audio& audio) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!audio.HasDevice() || !Mix_QuerySpec(&rate, &format, &channels)) return;
  // Samples are added as they come, with no conversion, so a device with another rate, layout or
  // format leaves the stream unhooked.
  if (rate != kRate || channels != kChannels || format != AUDIO_S16SYS) return;
  hooked_ = Mix_RegisterEffect(MIX_CHANNEL_POST, Mix, nullptr, this) != 0;
}

SoundStream::~SoundStream() {
  // The mixer takes its lock while it unregisters, so no Mix call is running once this returns.
  if (hooked_) Mix_UnregisterEffect(MIX_CHANNEL_POST, Mix);
}

int SoundStream::Queued() const {
  std::lock_guard lock(mutex_);
  return int(queue_.size()) / kChannels;
}

void SoundStream::Push(const int16_t* samples, int frames) {
  if (!hooked_) return;
  std::lock_guard lock(mutex_);
  queue_.insert(queue_.end(), samples, samples + size_t(frames) * kChannels);
}

void SoundStream::SetMuted(bool muted) {
  std::lock_guard lock(mutex_);
  muted_ = muted;
}

// On the mixer's thread.
void SoundStream::Mix(int, void* stream, int bytes, void* self) {
  auto& sound = *static_cast<SoundStream*>(self);
  auto* out = static_cast<int16_t*>(stream);
  std::lock_guard lock(sound.mutex_);
  // Counted in samples, not frames. When the queue is the shorter, the rest of the buffer keeps
  // what was mixed before.
  const size_t count = std::min(sound.queue_.size(), size_t(bytes) / sizeof(int16_t));
  for (size_t i = 0; i < count && !sound.muted_; ++i)
    out[i] = int16_t(std::clamp(int(out[i]) + sound.queue_[i], -32768, 32767));
  sound.queue_.erase(sound.queue_.begin(), sound.queue_.begin() + long(count));
}

}  // namespace platform

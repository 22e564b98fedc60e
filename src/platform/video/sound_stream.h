#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

namespace platform {

class Audio;

/// A stream of samples mixed over everything else the game plays, such as a video's sound. It
/// takes interleaved 16-bit stereo at kRate, and is silent without a sound device.
class SoundStream final {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  explicit SoundStream(Audio& audio);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  /// Whether anyone hears it; when not, there is no need to decode its sound at all.
  bool audible() const { return hooked_; }
  /// Sample frames waiting to be played.
  int Queued() const;
  void Push(const int16_t* samples, int frames);
  /// Muted, it still plays on in silence, so that it stays in time with its pictures.
  void SetMuted(bool muted);

 private:
  static void Mix(int channel, void* stream, int bytes, void* self);

  mutable std::mutex mutex_;
  std::deque<int16_t> queue_;
  bool muted_ = false;
  bool hooked_ = false;
};

}  // namespace platform

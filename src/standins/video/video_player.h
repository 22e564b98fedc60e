#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"

namespace platform {
class SoundStream;
class VideoFile;
}  // namespace platform

namespace standins {

/// The device's player of local video files: one at a time, its pictures shown by a VideoScreen
/// and its sound mixed over the game's.
class VideoPlayer final {
 public:
  struct Prepared {
    int frameCount = 0;
    double frameRate = 0;
  };

  static VideoPlayer& I();
  ~VideoPlayer();

  /// Opens the file and shows its first picture. Answers on the next frame: the video's length,
  /// or none when it cannot be played.
  void Prepare(const std::string& path, std::function<void(std::optional<Prepared>)> done);
  void Play() { playing = file_ != nullptr || decodes.has_value(); }
  /// Ends the playback and closes the file.
  void Stop();
  /// The first audio track.
  void SetMuted(bool value);
  /// Moves the playback on by a frame's time.
  void Update(double seconds);
  /// The picture shown; none before a file is prepared.
  const engine::Sprite& picture() const { return picture_; }
  /// Seconds played.
  double time() const { return time_; }

  /// For tests: when set, every preparation succeeds with this length and opens no file.
  std::optional<Prepared> decodes;
  bool playing = false;
  bool muted = false;
  std::string path;

 private:
  VideoPlayer();
  void Close();
  void Decode();
  void FeedSound();

  std::unique_ptr<platform::VideoFile> file_;
  std::unique_ptr<platform::SoundStream> sound_;
  engine::Sprite picture_;
  std::vector<uint8_t> rgba_;
  double time_ = 0;
};

}  // namespace standins

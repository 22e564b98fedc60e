#pragma once

#include <functional>
#include <optional>
#include <string>

namespace standins {

/// The device's player of local video files. This build has no decoder, so no file prepares;
/// tests can say that one did, with its length.
class VideoPlayer final {
 public:
  struct Prepared {
    int frameCount = 0;
    double frameRate = 0;
  };

  static VideoPlayer& I();

  /// Answers on the next frame: the video's length, or none when it cannot be played.
  void Prepare(const std::string& path, std::function<void(std::optional<Prepared>)> done);
  void Play() { playing = true; }
  void Stop() { playing = false; }
  /// The first audio track.
  void SetMuted(bool value) { muted = value; }

  /// What the next preparation gives; none is a file that cannot be played.
  std::optional<Prepared> decodes;
  bool playing = false;
  bool muted = false;
  std::string path;
};

}  // namespace standins

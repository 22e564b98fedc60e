#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ZelloraVideo;
struct ZelloraVideoApi;

namespace platform {

/// A video file, decoded by the video module, which is loaded on the first one opened.
class VideoFile final {
 public:
  struct Info {
    int width = 0;
    int height = 0;
    int frameCount = 0;
    double frameRate = 0;
    bool hasAudio = false;
  };

  /// Sound comes as interleaved 16-bit samples at `sampleRate` with `channels`. None, with the
  /// reason in `error`, when the module is missing or the file cannot be played.
  static std::unique_ptr<VideoFile> Open(const std::string& path, int sampleRate, int channels,
                                         std::string& error);
  ~VideoFile();
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  const Info& info() const { return info_; }
  /// Puts the last frame due at `seconds` into `rgba` (width x height x 4): 1 when there was a
  /// new one, 0 when the one shown stays, -1 when the stream is damaged.
  int Frame(double seconds, std::vector<uint8_t>& rgba);
  /// Up to `frames` sample frames: how many, 0 at the end, -1 when damaged.
  int Audio(int16_t* samples, int frames);

 private:
  VideoFile(const ZelloraVideoApi& api, ZelloraVideo* video);

  const ZelloraVideoApi& api_;
  ZelloraVideo* video_;
  Info info_;
};

}  // namespace platform

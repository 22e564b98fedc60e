#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <string>

namespace video_module {

/// One stream of a file, with a demuxer of its own: the picture and the sound are read at their
/// own pace, so neither has to queue the other's packets.
class Stream final {
 public:
  /// Throws std::runtime_error when the file or its stream of that type cannot be read.
  Stream(const char* path, AVMediaType type);
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  /// Decodes into frame(): 1 with a frame, 0 at the end, -1 when the data is damaged.
  int Next();
  AVFrame* frame() const { return frame_; }
  AVCodecContext* codec() const { return codec_; }
  AVStream* stream() const { return format_->streams[index_]; }
  /// The frame's time in seconds.
  double Seconds() const;

 private:
  void Free();

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  int index_ = -1;
  bool drained_ = false;
};

/// libav's text for an error code.
std::string ErrorText(int code);

}  // namespace video_module

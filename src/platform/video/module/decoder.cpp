// The video module: the decoders behind the narrow interface of video_api.h.

extern "C" {
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/video/module/stream.h"
#include "platform/video/video_api.h"

namespace video_module {
namespace {

/// Turns decoded pictures into RGBA of the stream's size.
class Picture final {
 public:
  // Leaves the first frame decoded and waiting in the stream, where the first call of FrameAt
  // finds it.
  explicit Picture(const char* path) : stream_(path, AVMEDIA_TYPE_VIDEO) {
    AVCodecContext* codec = stream_.codec();
    if (codec->width <= 0 || codec->height <= 0) throw std::runtime_error("no picture size");
    // The first frame proves that the picture decodes.
    if (Pull() != 1) throw std::runtime_error("no picture decodes");
  }
  ~Picture() { sws_freeContext(scale_); }

  int width() const { return stream_.codec()->width; }
  int height() const { return stream_.codec()->height; }
  double frameRate() const {
    // The base rate is the one frames were made at; the average is only measured from times.
    for (const AVRational rate : {stream_.stream()->r_frame_rate, stream_.stream()->avg_frame_rate})
      if (rate.num > 0 && rate.den > 0) return av_q2d(rate);
    return av_q2d(stream_.codec()->framerate);
  }
  int frameCount() const {
    const AVStream* stream = stream_.stream();
    // The container's own count wins. Otherwise it is estimated: a duration of 150000 in units of
    // 1/30000 is 5 seconds, which at 30 frames a second makes 150.
    if (stream->nb_frames > 0) return int(stream->nb_frames);
    const double seconds = stream->duration != AV_NOPTS_VALUE
                               ? double(stream->duration) * av_q2d(stream->time_base)
                               : 0;
    return int(std::lround(seconds * frameRate()));
  }

  // Converts every frame due by `seconds`, each over the last, so the buffer ends up with the
  // newest one; the first later frame waits for another call. With frames at 0, 0.04 and 0.08,
  // asking for 0.05 converts two and returns 1, and asking again returns 0 with the buffer
  // untouched. An earlier time also gives 0, as the stream only runs forward. A failure gives -1.
  int FrameAt(double seconds, unsigned char* rgba) {
    bool wrote = false;
    while (pending_ && stream_.Seconds() <= seconds) {
      // Conversion comes before Pull, which decodes into the same AVFrame.
      if (!Convert(rgba)) return -1;
      wrote = true;
      const int next = Pull();
      if (next < 0) return -1;
      pending_ = next == 1;
    }
    return wrote ? 1 : 0;
  }

 private:
  int Pull() {
    const int got = stream_.Next();
    pending_ = got == 1;
    return got;
  }

  bool Convert(unsigned char* rgba) {
    const AVFrame* frame = stream_.frame();
    if (frame->width != width() || frame->height != height()) return false;
    // The context is reused while sizes and pixel format stay the same. Otherwise the call frees
    // it and returns another or null, so the result must replace scale_.
    scale_ = sws_getCachedContext(scale_, frame->width, frame->height, AVPixelFormat(frame->format),
                                  width(), height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                  nullptr, nullptr);
    if (!scale_) return false;
    // RGBA is packed in a single plane without padding between rows: a width of 640 gives a stride
    // of 2560 bytes, and the caller's buffer must hold width * height * 4.
    uint8_t* planes[4] = {rgba};
    int strides[4] = {width() * 4};
    return sws_scale(scale_, frame->data, frame->linesize, 0, frame->height, planes, strides) > 0;
  }

  Stream stream_;
  SwsContext* scale_ = nullptr;
  // True while the stream holds a decoded frame that has not been converted.
  bool pending_ = false;
};

/// Turns decoded sound into the mixer's rate and channels.
class Sound final {
 public:
  Sound(const char* path, int sampleRate, int channels)
      : stream_(path, AVMEDIA_TYPE_AUDIO), channels_(channels) {
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    AVCodecContext* codec = stream_.codec();
    const int made =
        swr_alloc_set_opts2(&resample_, &layout, AV_SAMPLE_FMT_S16, sampleRate, &codec->ch_layout,
                            codec->sample_fmt, codec->sample_rate, 0, nullptr);
    if (made < 0 || swr_init(resample_) < 0) {
      // The destructor does not run when a constructor throws, so the converter is freed here;
      // stream_ cleans up after itself.
      swr_free(&resample_);
      throw std::runtime_error("cannot convert its sound");
    }
  }
  ~Sound() { swr_free(&resample_); }

  // A frame here is one sample for each channel, so 1024 stereo frames fill 2048 shorts. Fewer
  // frames than asked for means that the sound has ended, and -1 that decoding failed.
  int Read(short* samples, int frames) {
    while (std::ssize(ready_) < frames * channels_ && !ended_)
      if (!Decode()) return -1;
    const int count = std::min<int>(frames, int(ready_.size()) / channels_);
    std::memcpy(samples, ready_.data(), size_t(count) * channels_ * sizeof(short));
    // What was decoded beyond the request stays for the next call.
    ready_.erase(ready_.begin(), ready_.begin() + count * channels_);
    return count;
  }

 private:
  /// Adds one decoded frame's samples, or what the converter still holds at the end.
  bool Decode() {
    const int got = stream_.Next();
    if (got < 0) return false;
    const AVFrame* frame = got ? stream_.frame() : nullptr;
    const int in = frame ? frame->nb_samples : 0;
    // This is an upper bound, so the vector grows by it first and is cut to the samples actually
    // made afterwards. At the end, null input with a count of 0 makes the converter release what
    // it has buffered.
    const int room = swr_get_out_samples(resample_, in);
    if (room < 0) return false;
    const size_t start = ready_.size();
    ready_.resize(start + size_t(room) * channels_);
    // Taken after the resize, which may move the samples.
    uint8_t* out = reinterpret_cast<uint8_t*>(ready_.data() + start);
    const int made =
        swr_convert(resample_, &out, room,
                    frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, in);
    if (made < 0) return false;
    ready_.resize(start + size_t(made) * channels_);
    ended_ = !got;
    return true;
  }

  Stream stream_;
  SwrContext* resample_ = nullptr;
  int channels_;
  // Interleaved samples already converted but not yet read.
  std::vector<short> ready_;
  bool ended_ = false;
};

}  // namespace
}  // namespace video_module

struct ZelloraVideo {
  explicit ZelloraVideo(const char* path) : picture(path) {}

  video_module::Picture picture;
  std::optional<video_module::Sound> sound;
};

namespace {

// Exceptions stop here and become a null result with a message cut to fit `errorSize`. On success
// the caller owns the video and must give it to Close.
ZelloraVideo* Open(const char* path, int sampleRate, int channels, char* error, int errorSize) {
  try {
    auto video = std::make_unique<ZelloraVideo>(path);
    try {
      // Sound opens the file a second time, so sound and picture advance independently of each
      // other. If this throws, the optional stays empty.
      video->sound.emplace(path, sampleRate, channels);
    } catch (const std::runtime_error&) {
      // A video without sound plays in silence.
    }
    return video.release();
  } catch (const std::exception& failure) {
    if (errorSize > 0) std::snprintf(error, size_t(errorSize), "%s", failure.what());
    return nullptr;
  }
}

void Info(const ZelloraVideo* video, ZelloraVideoInfo* info) {
  *info = {video->picture.width(), video->picture.height(), video->picture.frameCount(),
           video->picture.frameRate(), video->sound.has_value()};
}

int Frame(ZelloraVideo* video, double seconds, unsigned char* rgba) {
  return video->picture.FrameAt(seconds, rgba);
}

int Audio(ZelloraVideo* video, short* samples, int frames) {
  return video->sound ? video->sound->Read(samples, frames) : 0;
}

void Close(ZelloraVideo* video) { delete video; }

// The initializers are positional, so their order must follow the members of ZelloraVideoApi.
constexpr ZelloraVideoApi kApi{kZelloraVideoVersion, Open, Info, Frame, Audio, Close};

}  // namespace

// C linkage and default visibility keep this name unmangled and exported, even in a module built
// with hidden symbols.
extern "C" __attribute__((visibility("default"))) const ZelloraVideoApi* zellora_video_api(void) {
  return &kApi;
}

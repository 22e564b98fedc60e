// Makes the game's packaged advert clip: "Pebble Garden", an invented app, in 12 seconds of our
// own drawing and our own tones. Usage: make_clip FILE.mp4
//
// Pebbles drop onto a stack in a garden at dusk; each landing rings a soft note of one scale.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 360, kHeight = 640, kRate = 25, kSeconds = 12;
constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDrop = 0.75;  // seconds between pebbles

void Check(int code, const char* what) {
  if (code >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  throw std::runtime_error(std::string(what) + ": " + text);
}

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/// The colours of the pebbles, in the order they fall.
constexpr Rgb kPebbles[] = {{240, 80, 79},  {255, 171, 31}, {79, 185, 42},
                            {43, 155, 234}, {141, 92, 240}, {253, 238, 205}};

struct Pebble {
  double x, restY, radius;
  Rgb colour;
};

/// Pebble n's place on the stack: they pile up in the middle, a little to each side in turn.
Pebble PebbleAt(int n) {
  const double radius = 34 - (n % 3) * 5;
  const double x = kWidth / 2.0 + ((n % 2) ? 1 : -1) * (n % 4) * 9.0;
  return {x, 120 + n * 40.0 + radius, radius, kPebbles[n % std::size(kPebbles)]};
}

/// The picture at `t` seconds, as RGB rows from the top.
void Draw(double t, std::vector<Rgb>& image) {
  for (int y = 0; y < kHeight; ++y) {
    const double up = 1 - double(y) / kHeight;
    const Rgb sky = Mix({255, 214, 170}, {70, 90, 170}, up);
    for (int x = 0; x < kWidth; ++x) {
      const double hill = 110 + 26 * std::sin(x / 70.0 + 0.6) + 12 * std::sin(x / 23.0);
      const bool ground = kHeight - y < hill;
      image[size_t(y) * kWidth + x] =
          ground ? Mix({79, 185, 42}, {47, 125, 26}, double(kHeight - y) / hill) : sky;
    }
  }
  const int fallen = int(t / kDrop);
  for (int n = 0; n <= fallen && n < 12; ++n) {
    const Pebble pebble = PebbleAt(n);
    // The newest pebble falls from above the frame with gravity, and settles with a bounce.
    const double since = t - n * kDrop;
    const double fall = std::min(1.0, since / 0.45);
    double height = pebble.restY + (kHeight + 60 - pebble.restY) * (1 - fall * fall);
    if (fall >= 1)
      height -= 14 * std::exp(-8 * (since - 0.45)) * std::abs(std::sin((since - 0.45) * 16));
    const double cy = kHeight - height;
    const int top = std::max(0, int(cy - pebble.radius * 0.8 - 1));
    const int bottom = std::min(kHeight - 1, int(cy + pebble.radius * 0.8 + 1));
    for (int y = top; y <= bottom; ++y)
      for (int x = std::max(0, int(pebble.x - pebble.radius - 1));
           x <= std::min(kWidth - 1, int(pebble.x + pebble.radius + 1)); ++x) {
        const double dx = (x - pebble.x) / pebble.radius, dy = (y - cy) / (pebble.radius * 0.8);
        const double d = dx * dx + dy * dy;
        if (d > 1) continue;
        // Lighter above, darker at the lip, with a soft highlight.
        Rgb colour = Mix(pebble.colour, {40, 30, 20}, std::max(0.0, dy) * 0.35);
        const double shine = std::exp(-((dx + 0.3) * (dx + 0.3) + (dy + 0.45) * (dy + 0.45)) * 9);
        colour = Mix(colour, {255, 255, 255}, shine * 0.7);
        const double edge = std::clamp((1 - d) * pebble.radius * 0.5, 0.0, 1.0);
        Rgb& pixel = image[size_t(y) * kWidth + x];
        pixel = Mix(pixel, colour, edge);
      }
  }
}

/// A soft bell at each landing, rising through a pentatonic scale.
void Sound(int first, int count, float* left, float* right) {
  constexpr double kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  for (int i = 0; i < count; ++i) {
    const double t = double(first + i) / kSampleRate;
    double value = 0;
    for (int n = 0; n <= int(t / kDrop) && n < 12; ++n) {
      const double since = t - n * kDrop - 0.45;
      if (since < 0 || since > 2.5) continue;
      const double frequency = 440 * std::pow(2, kScale[n % std::size(kScale)] / 12.0);
      const double envelope = std::min(1.0, since * 200) * std::exp(-since * 3);
      value += envelope * (std::sin(2 * kPi * frequency * since) +
                           0.3 * std::sin(4 * kPi * frequency * since));
    }
    // A quiet drone under the bells, faded in and out over the clip.
    const double fade = std::min({1.0, t / 1.5, (kSeconds - t) / 1.5});
    value = value * 0.22 + 0.05 * fade * std::sin(2 * kPi * 110 * t);
    left[i] = float(value * (1 - 0.1 * std::sin(t)));
    right[i] = float(value * (1 + 0.1 * std::sin(t)));
  }
}

class Writer final {
 public:
  explicit Writer(const std::string& path) {
    Check(avformat_alloc_output_context2(&format_, nullptr, "mp4", path.c_str()), "format");
    video_ = AddStream(AV_CODEC_ID_MPEG4, [](AVCodecContext* codec) {
      codec->width = kWidth;
      codec->height = kHeight;
      codec->pix_fmt = AV_PIX_FMT_YUV420P;
      codec->time_base = {1, kRate};
      codec->framerate = {kRate, 1};
      codec->bit_rate = 900'000;
      codec->gop_size = kRate;
    });
    audio_ = AddStream(AV_CODEC_ID_AAC, [](AVCodecContext* codec) {
      codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
      codec->sample_rate = kSampleRate;
      av_channel_layout_default(&codec->ch_layout, 2);
      codec->time_base = {1, kSampleRate};
      codec->bit_rate = 96'000;
    });
    Check(avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE), "open");
    Check(avformat_write_header(format_, nullptr), "header");
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
  }

  ~Writer() {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&video_.codec);
    avcodec_free_context(&audio_.codec);
    if (format_) avio_closep(&format_->pb);
    avformat_free_context(format_);
  }

  void Picture(int index, const std::vector<Rgb>& image) {
    Reset(index);
    frame_->format = AV_PIX_FMT_YUV420P;
    frame_->width = kWidth;
    frame_->height = kHeight;
    Check(av_frame_get_buffer(frame_, 0), "picture");
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb p = image[size_t(y) * kWidth + x];
        frame_->data[0][y * frame_->linesize[0] + x] =
            uint8_t(std::clamp(16 + 0.257 * p.r + 0.504 * p.g + 0.098 * p.b, 0.0, 255.0));
        if (x % 2 || y % 2) continue;
        const int at = y / 2 * frame_->linesize[1] + x / 2;
        frame_->data[1][at] =
            uint8_t(std::clamp(128 - 0.148 * p.r - 0.291 * p.g + 0.439 * p.b, 0.0, 255.0));
        frame_->data[2][at] =
            uint8_t(std::clamp(128 + 0.439 * p.r - 0.368 * p.g - 0.071 * p.b, 0.0, 255.0));
      }
    Send(video_, frame_);
  }

  /// Returns false once the clip's sound is complete.
  bool Sound(int first) {
    const int count = audio_.codec->frame_size;
    if (first >= kSeconds * kSampleRate) return false;
    Reset(first);
    frame_->format = AV_SAMPLE_FMT_FLTP;
    frame_->nb_samples = count;
    frame_->sample_rate = kSampleRate;
    Check(av_channel_layout_copy(&frame_->ch_layout, &audio_.codec->ch_layout), "layout");
    Check(av_frame_get_buffer(frame_, 0), "sound");
    ::Sound(first, count, reinterpret_cast<float*>(frame_->data[0]),
            reinterpret_cast<float*>(frame_->data[1]));
    Send(audio_, frame_);
    return true;
  }

  int audioFrameSize() const { return audio_.codec->frame_size; }

  void Finish() {
    Send(video_, nullptr);
    Send(audio_, nullptr);
    Check(av_write_trailer(format_), "trailer");
  }

 private:
  struct Output {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
  };

  template <class Setup>
  Output AddStream(AVCodecID id, Setup setup) {
    const AVCodec* encoder = avcodec_find_encoder(id);
    if (!encoder) throw std::runtime_error("no encoder");
    Output output{avcodec_alloc_context3(encoder), avformat_new_stream(format_, nullptr)};
    setup(output.codec);
    if (format_->oformat->flags & AVFMT_GLOBALHEADER)
      output.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(output.codec, encoder, nullptr), "encoder");
    Check(avcodec_parameters_from_context(output.stream->codecpar, output.codec), "parameters");
    output.stream->time_base = output.codec->time_base;
    return output;
  }

  /// Empties the frame for the next picture or block of sound, which begins at `pts`.
  void Reset(int64_t pts) {
    av_frame_unref(frame_);
    frame_->pts = pts;
  }

  void Send(Output& output, AVFrame* frame) {
    Check(avcodec_send_frame(output.codec, frame), "encode");
    while (avcodec_receive_packet(output.codec, packet_) == 0) {
      av_packet_rescale_ts(packet_, output.codec->time_base, output.stream->time_base);
      packet_->stream_index = output.stream->index;
      Check(av_interleaved_write_frame(format_, packet_), "write");
    }
  }

  AVFormatContext* format_ = nullptr;
  Output video_, audio_;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_clip FILE.mp4\n");
    return 2;
  }
  // Written beside the target and renamed, so that a reader never sees half a file.
  const std::string target = argv[1];
  const std::string partial = target + ".part.mp4";
  try {
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    {
      Writer writer(partial);
      std::vector<Rgb> image(size_t(kWidth) * kHeight);
      int sample = 0;
      for (int index = 0; index < kSeconds * kRate; ++index) {
        Draw(double(index) / kRate, image);
        writer.Picture(index, image);
        // The sound keeps a little ahead of the picture, as the muxer expects.
        while (sample < (index + 1) * kSampleRate / kRate && writer.Sound(sample))
          sample += writer.audioFrameSize();
      }
      while (writer.Sound(sample)) sample += writer.audioFrameSize();
      writer.Finish();
    }
    std::filesystem::rename(partial, target);
  } catch (const std::exception& error) {
    std::filesystem::remove(partial);
    std::fprintf(stderr, "make_clip: %s\n", error.what());
    return 1;
  }
}

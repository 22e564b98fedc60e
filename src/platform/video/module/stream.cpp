/*
 * Opens one stream of a media file and yields its decoded frames one by one, each replacing the
 * last in a single reused AVFrame. Next reads packets only when the decoder asks for input, and
 * drains it at the end of the file. The FFmpeg objects are raw pointers that Free releases
 * together.
 */
#include "platform/video/module/stream.h"

#include <stdexcept>
#include <utility>

namespace video_module {

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

Stream::Stream(const char* path, AVMediaType type) {
  const auto check = [this](int code, const char* what) {
    if (code >= 0) return code;
    // A throwing constructor skips the destructor, so whatever was allocated so far is released
    // first.
    Free();
    throw std::runtime_error(std::string(what) + ": " + ErrorText(code));
  };
  check(avformat_open_input(&format_, path, nullptr, nullptr), "cannot open");
  check(avformat_find_stream_info(format_, nullptr), "cannot read its streams");
  const AVCodec* decoder = nullptr;
  index_ = check(av_find_best_stream(format_, type, -1, -1, &decoder, 0), "no stream");
  for (unsigned i = 0; i < format_->nb_streams; ++i)
    if (int(i) != index_) format_->streams[i]->discard = AVDISCARD_ALL;
  codec_ = avcodec_alloc_context3(decoder);
  packet_ = av_packet_alloc();
  frame_ = av_frame_alloc();
  if (!codec_ || !packet_ || !frame_) check(AVERROR(ENOMEM), "out of memory");
  check(avcodec_parameters_to_context(codec_, stream()->codecpar), "bad codec parameters");
  codec_->pkt_timebase = stream()->time_base;
  check(avcodec_open2(codec_, decoder, nullptr), "cannot open the decoder");
}

Stream::~Stream() { Free(); }

void Stream::Free() {
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_close_input(&format_);
}

int Stream::Next() {
  for (;;) {
    const int received = avcodec_receive_frame(codec_, frame_);
    if (received == 0) return 1;
    if (received == AVERROR_EOF) return 0;
    if (received != AVERROR(EAGAIN)) return -1;
    const int read = av_read_frame(format_, packet_);
    if (read == AVERROR_EOF) {
      if (std::exchange(drained_, true)) return 0;
      // A null packet starts draining: frames the decoder held back come out until it reports
      // AVERROR_EOF.
      avcodec_send_packet(codec_, nullptr);
      continue;
    }
    if (read < 0) return -1;
    const int sent = packet_->stream_index == index_ ? avcodec_send_packet(codec_, packet_) : 0;
    av_packet_unref(packet_);
    if (sent < 0) return -1;
  }
}

double Stream::Seconds() const {
  const int64_t pts = frame_->best_effort_timestamp;
  // A pts of 900 in units of 1/30000 is 0.03 seconds; a frame without a timestamp counts as 0.
  return pts == AV_NOPTS_VALUE ? 0 : double(pts) * av_q2d(stream()->time_base);
}

}  // namespace video_module

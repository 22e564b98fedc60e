#include "standins/video/video_player.h"

#include "platform/device.h"
#include "platform/log.h"

namespace standins {

VideoPlayer& VideoPlayer::I() {
  static VideoPlayer player;
  return player;
}

void VideoPlayer::Prepare(const std::string& file,
                          std::function<void(std::optional<Prepared>)> done) {
  path = file;
  muted = playing = false;
  if (!decodes) platform::Log::Warning("VideoPlayer: no decoder for " + file);
  platform::Device::Get().Post([done = std::move(done), prepared = decodes] { done(prepared); });
}

}  // namespace standins

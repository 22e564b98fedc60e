/*
 * Loads the decoding module on first use and wraps its C function table in an owning object. Open
 * gets the table from Api, has it open the file and gives the handle to a VideoFile, which reads
 * the info once, sizes its picture buffers by it and closes the handle at the end. The table is
 * held by reference, which works because an accepted module stays loaded.
 */
#include "platform/video/video_file.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/log.h"
#include "platform/video/video_api.h"

namespace platform {
namespace {

constexpr const char* kModule = "zellora_video.so";

/// The module beside the program in a build, or in lib/zellora beside its bin folder once
/// installed; loaded once, and kept, with its answer, for the whole run.
const ZelloraVideoApi* Api(std::string& error) {
  // Written only while `api` below is initialized, and kept so that later calls give the same
  // reason without another try.
  static std::string failure;
  static const ZelloraVideoApi* const api = []() -> const ZelloraVideoApi* {
    std::error_code unknown;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
    auto path = folder / kModule;
    // For a program in /opt/game/bin, the second place is /opt/game/lib/zellora/zellora_video.so.
    if (!std::filesystem::exists(path, unknown))
      path = folder.parent_path() / "lib/zellora" / kModule;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      failure = fmt::format("no video module: {}", dlerror());
      return nullptr;
    }
    using Entry = const ZelloraVideoApi* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "zellora_video_api"));
    const ZelloraVideoApi* found = entry ? entry() : nullptr;
    // The version is compared before any function in the table is called, since another version
    // may lay the table out differently.
    if (found && found->version == kZelloraVideoVersion) return found;
    failure = "the video module is of another version";
    dlclose(module);
    return nullptr;
  }();
  if (!api) error = failure;
  return api;
}

}  // namespace

std::unique_ptr<VideoFile> VideoFile::Open(const std::string& path, int sampleRate, int channels,
                                           std::string& error) {
  const ZelloraVideoApi* api = Api(error);
  if (!api) return nullptr;
  char reason[256] = {};
  ZelloraVideo* video = api->open(path.c_str(), sampleRate, channels, reason, sizeof reason);
  if (!video) {
    error = reason;
    return nullptr;
  }
  return std::unique_ptr<VideoFile>(new VideoFile(*api, video));
}

VideoFile::VideoFile(const ZelloraVideoApi& api, ZelloraVideo* video) : api_(api), video_(video) {
  ZelloraVideoInfo info{};
  api_.info(video_, &info);
  info_ = {info.width, info.height, info.frameCount, info.frameRate, info.hasAudio != 0};
}

VideoFile::~VideoFile() { api_.close(video_); }

int VideoFile::Frame(double seconds, std::vector<uint8_t>& rgba) {
  rgba.resize(size_t(info_.width) * info_.height * 4);
  return api_.frame(video_, seconds, rgba.data());
}

int VideoFile::Audio(int16_t* samples, int frames) { return api_.audio(video_, samples, frames); }

}  // namespace platform

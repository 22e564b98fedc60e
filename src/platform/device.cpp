/*
 * Sets up the platform services in two stages and drives them frame by frame. The constructor
 * reads resources and settings; OpenStorage then locks the data folder and creates preferences,
 * credentials and audio, so their accessors and EndFrame need it to have succeeded. BeginFrame
 * delivers answers, and EndFrame commits what the frame wrote.
 */
#include "platform/device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/audio.h"
#include "platform/credentials.h"
#include "platform/desktop.h"
#include "platform/facts.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "platform/settings.h"

namespace platform {
namespace {

Device* g_device = nullptr;

// A variable that is unset, empty or relative is passed over for HOME: with HOME=/home/a the data
// folder becomes /home/a/.local/share/zellora.
std::string UserFolder(const char* variable, const char* belowHome) {
  if (const char* folder = std::getenv(variable); folder && *folder == '/')
    return fmt::format("{}/zellora", folder);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/{}/zellora", home ? home : ".", belowHome);
}

// An unreadable file becomes empty text, which is not JSON, so it ends in the same StartupError as
// a damaged one.
Json PackagedSettings(const Resources& resources) {
  std::optional<Json> defaults = Json::TryParse(resources.Read("settings.json").value_or(""));
  if (!defaults) throw StartupError(resources.PathOf("settings.json") + " is damaged.");
  return *defaults;
}

}  // namespace

// Members are built in the order the class declares them: resources_ must stay ahead of settings_,
// which reads from it.
Device::Device(const DeviceOptions& options)
    : headless_(options.headless),
      dataDir_(options.dataDir.empty() ? UserFolder("XDG_DATA_HOME", ".local/share")
                                       : options.dataDir),
      resources_(std::make_unique<Resources>(options.resourceDir)),
      settings_(std::make_unique<Settings>(PackagedSettings(*resources_))),
      http_(std::make_unique<Http>()),
      desktop_(std::make_unique<Desktop>(headless_)) {
  const std::string userFile = UserFolder("XDG_CONFIG_HOME", ".config") + "/settings.json";
  if (!options.settingsFile.empty())
    settings_->Override(options.settingsFile);
  else if (!headless_ && Files::Exists(userFile))
    settings_->Override(userFile);
  g_device = this;
}

Device::~Device() {
  // OpenStorage creates credentials_ after preferences_, so this one test covers both stores that
  // EndFrame uses.
  if (credentials_) EndFrame();
  // The database closes before the lock goes, so the next process cannot open it while this one
  // still has it.
  preferences_.reset();
  if (lock_ >= 0) close(lock_);
  g_device = nullptr;
}

Device& Device::Get() {
  if (!g_device) throw std::logic_error("there is no device");
  return *g_device;
}

void Device::OpenStorage() {
  std::error_code error;
  std::filesystem::create_directories(dataDir_, error);
  // A flock lasts while any copy of its descriptor is open; O_CLOEXEC keeps a started link opener
  // from holding it after the game ends.
  if (!error) lock_ = open((dataDir_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0)
    throw StartupError(fmt::format("Cannot write to the data folder {}: {}.", dataDir_,
                                   error ? error.message() : std::strerror(errno)));
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0)
    throw StartupError(fmt::format("The game is already running on the data folder {}.", dataDir_));
  preferences_ = std::make_unique<Preferences>(dataDir_ + "/preferences.db");
  credentials_ = std::make_unique<Credentials>(dataDir_ + "/credentials", Facts::MachineId());
  audio_ = std::make_unique<Audio>(*resources_, !headless_);
}

bool Device::IsOnline() const {
  return !settings_->Get("flightMode").AsBool() && (headless_ || Facts::HasNetwork());
}

void Device::BeginFrame() {
  // Taking the list first lets an answer post another, which then waits for the next frame.
  const auto due = std::exchange(posted_, {});
  http_->Poll();
  for (const auto& answer : due) Guarded("posted answer", answer);
}

void Device::EndFrame() {
  credentials_->Commit();
  preferences_->Commit();
  if (std::exchange(checkpointDue_, false)) preferences_->Checkpoint();
}

}  // namespace platform

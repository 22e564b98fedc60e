#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Audio;
class Credentials;
class Desktop;
class Http;
class Preferences;
class Resources;
class Settings;

struct DeviceOptions {
  /// Empty: $XDG_DATA_HOME/zellora.
  std::string dataDir;
  /// Empty: $XDG_CONFIG_HOME/zellora/settings.json, if there is one.
  std::string settingsFile;
  /// Empty: beside the program.
  std::string resourceDir;
  /// No sound, no links, no clipboard, none of the user's own settings, and always on line.
  bool headless = false;
};

/// The machine the game runs on. There is one at a time.
class Device {
 public:
  /// Reads the resources and settings and writes nothing. Throws StartupError.
  explicit Device(const DeviceOptions& options);
  ~Device();
  static Device& Get();

  /// Takes the data folder for this process and opens what is stored there. Throws StartupError.
  void OpenStorage();

  const std::string& dataDir() const { return dataDir_; }
  Resources& resources() { return *resources_; }
  Settings& settings() { return *settings_; }
  Preferences& preferences() { return *preferences_; }
  Credentials& credentials() { return *credentials_; }
  Http& http() { return *http_; }
  Audio& audio() { return *audio_; }
  Desktop& desktop() { return *desktop_; }
  bool IsOnline() const;

  /// Runs `answer` at the start of the next frame.
  void Post(std::function<void()> answer) { posted_.push_back(std::move(answer)); }
  /// Asks for the preference journal to be folded at the end of this frame.
  void RequestCheckpoint() { checkpointDue_ = true; }
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Delivers the asynchronous answers that are due.
  void BeginFrame();
  /// Stores everything that the frame wrote, as one transaction.
  void EndFrame();

 private:
  bool headless_;
  std::string dataDir_;
  int lock_ = -1;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<Credentials> credentials_;
  std::unique_ptr<Http> http_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Desktop> desktop_;
  std::vector<std::function<void()>> posted_;
  bool checkpointDue_ = false;
  bool quitRequested_ = false;
};

}  // namespace platform

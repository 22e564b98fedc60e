#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

class Resources;

/// The sound output. Without a device everything behaves the same, in silence.
class Audio {
 public:
  Audio(const Resources& resources, bool openDevice);
  ~Audio();
  Audio(const Audio&) = delete;

  bool HasDevice() const { return open_; }
  /// Holds all output while the game is in the background.
  void Suspend(bool suspended);
  /// The names of the latest clips that were started.
  const std::vector<std::string>& history() const { return history_; }

 private:
  friend class Voice;

  Mix_Chunk* Chunk(const std::string& clip);

  const Resources& resources_;
  bool open_ = false;
  bool musicHeld_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<bool> channelTaken_;
  std::vector<std::string> history_;
};

/// Plays one clip at a time. A clip is the resource path of a WAV file, without the extension.
class Voice {
 public:
  /// Music is streamed from its file; there can be only one such voice.
  enum class Kind { Sound, Music };

  Voice(Audio& audio, Kind kind);
  ~Voice();
  Voice(const Voice&) = delete;

  void Play(const std::string& clip, float volume, bool loop);
  void Pause();
  void Unpause();
  void Stop();
  void SetVolume(float volume);

  /// False while paused.
  bool IsPlaying() const;
  const std::string& clip() const { return clip_; }
  float volume() const { return volume_; }

 private:
  enum class State { Stopped, Playing, Paused };

  bool IsMusic() const { return channel_ < 0; }

  Audio& audio_;
  int channel_ = -1;
  _Mix_Music* music_ = nullptr;
  State state_ = State::Stopped;
  std::string clip_;
  float volume_ = 1;
};

}  // namespace platform

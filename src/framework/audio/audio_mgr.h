#pragma once

#include <map>
#include <memory>

#include "framework/prelude.h"

namespace platform {
class Voice;
}

/// One sound of the table: a clip, its volume, and how long it must rest before it sounds again.
struct AudioInfo {
  /// The resource path of the sound, without extension.
  std::string clip;
  /// Seconds; 0 lets it repeat at once.
  float interval = 0;
  float volume = 1;
  RECORD(AudioInfo, clip, interval, volume)

  bool isReady() const { return _bReady; }

 private:
  friend class AudioMgr;
  bool _bReady = true;
};

using AudioInfoDictionary = std::map<std::string, AudioInfo>;

/// Every sound of the game: effects by key on a pool of voices used in turn, one music voice, and
/// looping sounds under an alias. Silent until Init gives it the player's two switches.
class AudioMgr final : public Component {
 public:
  AudioMgr();
  ~AudioMgr() override;

  /// The one on the boot scene.
  static AudioMgr& I() { return *_instance; }
  static bool Exists() { return static_cast<bool>(_instance); }

  /// Takes the switches from the profile; starts and stops nothing. Only the settings write them
  /// back.
  void Init(bool bMusic, bool bSound);
  bool IsMusicOn() const { return _bMusicOn; }
  bool IsSoundOn() const { return _bSoundOn; }
  void SetMusicOn(bool bOpen);
  /// Sounds already playing go on.
  void SetSoundOn(bool bOpen);

  void PlaySound(const std::string& sKey);
  /// Does nothing for the music that is already chosen, even while it is paused.
  void PlayMusic(const std::string& sKey);
  void PauseMusic();
  /// Starts the chosen music again from its beginning unless it is playing.
  void ResumeMusic();
  void StopMusic();
  /// The music goes on without being heard.
  void StopMusicVolume();
  void ResumeMusicVolume();
  /// `sAlias` defaults to the key. The repeat interval does not apply.
  void PlaySoundLoop(const std::string& sKey, const std::string& sAlias = "");
  void StopSoundLoop(const std::string& sAlias);
  /// Stops every effect and loop; loops stay registered, and the music plays on.
  void StopSoundAll();

  int nAudioPoolCount = 5;
  AudioInfoDictionary audioInfos;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  const AudioInfo* Find(const std::string& sKey);
  void _PlayMusic();
  void Waiting(const std::string& sKey, AudioInfo& info);
  platform::Voice& GetLoopAudioSource(const std::string& key);

  static inline Ref<AudioMgr> _instance;

  bool _bMusicOn = false;
  bool _bSoundOn = false;
  std::string _sKeyMusic;
  int _nCurPlayingIndex = -1;
  std::vector<std::unique_ptr<platform::Voice>> _asSounds;
  std::map<std::string, std::unique_ptr<platform::Voice>> _asLoops;
  std::unique_ptr<platform::Voice> _asMusic;
};

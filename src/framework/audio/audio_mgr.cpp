/*
 * Plays sounds by key from the `audioInfos` table on three kinds of voices: a fixed pool for
 * effects, one for music, and one per alias for loops. The two switches gate every start of
 * playback, and the chosen music key is remembered apart from whether it is sounding, so that
 * music can be started again later. OnCreate builds the pool and the music voice, and OnDestroy
 * gives all voices up.
 */
#include "framework/audio/audio_mgr.h"

#include "engine/scene/register.h"
#include "platform/audio.h"
#include "platform/device.h"

namespace {

using platform::Voice;

std::unique_ptr<Voice> NewVoice(Voice::Kind kind) {
  return std::make_unique<Voice>(Device::Get().audio(), kind);
}

}  // namespace

// Defined here, where Voice is a complete type, because the header only declares it and the
// unique_ptr members need its destructor.
AudioMgr::AudioMgr() = default;
AudioMgr::~AudioMgr() = default;

void AudioMgr::OnCreate() {
  _instance = this;
  _asMusic = NewVoice(Voice::Kind::Music);
  for (int i = 0; i < nAudioPoolCount; ++i) _asSounds.push_back(NewVoice(Voice::Kind::Sound));
}

void AudioMgr::OnDestroy() {
  _asSounds.clear();
  _asLoops.clear();
  _asMusic.reset();
}

void AudioMgr::Init(bool bMusic, bool bSound) {
  _bMusicOn = bMusic;
  _bSoundOn = bSound;
}

void AudioMgr::SetMusicOn(bool bOpen) {
  // An unchanged switch does nothing, so music that is playing is not disturbed.
  if (std::exchange(_bMusicOn, bOpen) == bOpen) return;
  bOpen ? ResumeMusic() : PauseMusic();
}

void AudioMgr::SetSoundOn(bool bOpen) { _bSoundOn = bOpen; }

const AudioInfo* AudioMgr::Find(const std::string& sKey) {
  const auto found = audioInfos.find(sKey);
  if (found != audioInfos.end()) return &found->second;
  RecordError("AudioMgr play not key:" + sKey);
  return nullptr;
}

void AudioMgr::PlaySound(const std::string& sKey) {
  // The check for an empty pool also keeps the modulo below from dividing by zero.
  if (!_bSoundOn || _asSounds.empty()) return;
  const AudioInfo* info = Find(sKey);
  // A sound that is still resting is dropped, not queued.
  if (!info || !info->_bReady) return;
  // The index starts at -1, so the first sound takes voice 0; with 5 voices, 4 is followed by 0.
  _nCurPlayingIndex = (_nCurPlayingIndex + 1) % std::ssize(_asSounds);
  // The oldest sound gives way when every voice is busy.
  _asSounds[_nCurPlayingIndex]->Play(info->clip, info->volume, false);
  Waiting(sKey, audioInfos[sKey]);
}

// With an interval of 0.1, a repeat after 0.05 s is dropped and one after 0.15 s plays.
void AudioMgr::Waiting(const std::string& sKey, AudioInfo& info) {
  if (info.interval == 0) return;
  info._bReady = false;
  // A rest that pause-all could hold would keep the sound silent for the rest of the run.
  Tween::Delay(info.interval, Owned([this, sKey] { audioInfos[sKey]._bReady = true; }))
      .IgnorePauseAll();
}

void AudioMgr::PlayMusic(const std::string& sKey) {
  if (sKey == _sKeyMusic) return;
  // Kept even while music is off, so that switching it on starts this piece.
  _sKeyMusic = sKey;
  _PlayMusic();
}

void AudioMgr::_PlayMusic() {
  const auto found = audioInfos.find(_sKeyMusic);
  if (found == audioInfos.end() || !_bMusicOn || !_asMusic) return;
  _asMusic->Play(found->second.clip, found->second.volume, true);
}

void AudioMgr::PauseMusic() {
  if (_asMusic) _asMusic->Pause();
}

void AudioMgr::ResumeMusic() {
  // A paused voice counts as not playing, so the music starts again from its beginning.
  if (!_asMusic || !_asMusic->IsPlaying()) _PlayMusic();
}

void AudioMgr::StopMusic() {
  // With the key cleared, PlayMusic accepts the same piece again.
  _sKeyMusic.clear();
  if (_asMusic) _asMusic->Stop();
}

void AudioMgr::StopMusicVolume() {
  if (_asMusic) _asMusic->SetVolume(0);
}

void AudioMgr::ResumeMusicVolume() {
  const auto found = audioInfos.find(_sKeyMusic);
  // The volume comes from the table, or is 1 when no known music is chosen.
  if (_asMusic) _asMusic->SetVolume(found == audioInfos.end() ? 1 : found->second.volume);
}

Voice& AudioMgr::GetLoopAudioSource(const std::string& key) {
  // The lookup adds an empty slot for a new alias; a known alias reuses its voice.
  std::unique_ptr<Voice>& voice = _asLoops[key];
  if (!voice) voice = NewVoice(Voice::Kind::Sound);
  return *voice;
}

void AudioMgr::PlaySoundLoop(const std::string& sKey, const std::string& sAlias) {
  if (!_bSoundOn) return;
  if (const AudioInfo* info = Find(sKey))
    GetLoopAudioSource(sAlias.empty() ? sKey : sAlias).Play(info->clip, info->volume, true);
}

// Gives up the voice itself, so the next loop under this alias gets a new one.
void AudioMgr::StopSoundLoop(const std::string& sAlias) { _asLoops.erase(sAlias); }

void AudioMgr::StopSoundAll() {
  for (const auto& voice : _asSounds) voice->Stop();
  for (const auto& [alias, voice] : _asLoops) voice->Stop();
}

REGISTER_COMPONENT(AudioMgr, Component, nAudioPoolCount, audioInfos);

/*
 * Plays clips through SDL_mixer. Audio owns the device, the cache of loaded sounds and the table
 * of taken channels; each Voice holds one channel, or the single music stream, and keeps its own
 * state. Voices write to that shared table even when destroyed, so the Audio must outlive them.
 * Without a device the state and the history are still kept, and the mixer calls are skipped.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "platform/resources.h"

namespace platform {
namespace {

constexpr size_t kHistoryLength = 100;

}  // namespace

Audio::Audio(const Resources& resources, bool openDevice) : resources_(resources) {
  if (!openDevice) return;
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!open_) Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
}

Audio::~Audio() {
  if (!open_) return;
  // Chunks are freed while the mixer is still open, before the device closes.
  for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Suspend(bool suspended) {
  if (!open_) return;
  // The master volume does not reach music, so music is paused separately. musicHeld_ records that
  // the pause was made here; music that a Voice had paused itself stays paused on return.
  Mix_MasterVolume(suspended ? 0 : MIX_MAX_VOLUME);
  if (suspended && Mix_PlayingMusic() && !Mix_PausedMusic()) {
    musicHeld_ = true;
    Mix_PauseMusic();
  } else if (!suspended && std::exchange(musicHeld_, false)) {
    Mix_ResumeMusic();
  }
}

Mix_Chunk* Audio::Chunk(const std::string& clip) {
  Mix_Chunk*& chunk = chunks_[clip];
  // Loaded at first use and kept until the Audio is destroyed. A failed load leaves null and is
  // tried again next time.
  if (!chunk) chunk = Mix_LoadWAV(resources_.PathOf(clip + ".wav").c_str());
  return chunk;
}

Voice::Voice(Audio& audio, Kind kind) : audio_(audio) {
  if (kind == Kind::Music) return;
  std::vector<bool>& taken = audio_.channelTaken_;
  // Takes the lowest free channel: with {true, false, true} that is 1. When none is free, the
  // index equals the size and the table grows by one.
  channel_ = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
  if (channel_ == std::ssize(taken)) taken.push_back(true);
  taken[channel_] = true;
  // An argument of -1 only asks for the count, so channels are added but never removed.
  if (audio_.open_ && Mix_AllocateChannels(-1) <= channel_) Mix_AllocateChannels(channel_ + 1);
}

Voice::~Voice() {
  Stop();
  if (!IsMusic()) audio_.channelTaken_[channel_] = false;
}

void Voice::Play(const std::string& clip, float volume, bool loop) {
  Stop();
  // A missing clip leaves the voice stopped, with the previous clip name.
  if (!audio_.resources_.Has(clip + ".wav")) return RecordError("missing sound " + clip);
  clip_ = clip;
  state_ = State::Playing;
  if (audio_.history_.size() == kHistoryLength) audio_.history_.erase(audio_.history_.begin());
  audio_.history_.push_back(clip);
  SetVolume(volume);
  if (!audio_.open_) return;
  if (!IsMusic()) {
    Mix_PlayChannel(channel_, audio_.Chunk(clip), loop ? -1 : 0);
  } else if ((music_ = Mix_LoadMUS(audio_.resources_.PathOf(clip + ".wav").c_str()))) {
    Mix_PlayMusic(music_, loop ? -1 : 0);
  }
}

void Voice::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  // A pause requested during Suspend must outlast it, so the later resume is cancelled.
  if (IsMusic()) audio_.musicHeld_ = false;
  if (audio_.open_) IsMusic() ? Mix_PauseMusic() : Mix_Pause(channel_);
}

void Voice::Unpause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (audio_.open_) IsMusic() ? Mix_ResumeMusic() : Mix_Resume(channel_);
}

void Voice::Stop() {
  state_ = State::Stopped;
  // Music belongs to this voice and is freed here, whereas sound chunks stay in the Audio's cache.
  if (music_) Mix_FreeMusic(std::exchange(music_, nullptr));
  if (audio_.open_ && !IsMusic()) Mix_HaltChannel(channel_);
}

void Voice::SetVolume(float volume) {
  volume_ = volume;
  if (!audio_.open_) return;
  // The raw value is kept in volume_, but the mixer gets a clamped one, because it takes a
  // negative level as a query.
  const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
  IsMusic() ? Mix_VolumeMusic(level) : Mix_Volume(channel_, level);
}

bool Voice::IsPlaying() const {
  // The mixer also counts paused clips as playing, so the state is checked first. It is asked as
  // well because state_ does not change when a clip ends by itself.
  if (state_ != State::Playing) return false;
  return !audio_.open_ || (IsMusic() ? Mix_PlayingMusic() : Mix_Playing(channel_)) != 0;
}

}  // namespace platform

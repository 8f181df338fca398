/*
 * Plays sound effects and music through SDL_mixer. The constructor opens the device and sets
 * open_, which the playback calls check before they touch the mixer. Effects load on first use and
 * stay in a map until destruction, while one piece of music is held at a time. An effect's
 * loudness is its channel's gain times the shared effects volume.
 */
#include "platform/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/assets.h"
#include "platform/desktop/quiet_sound_library.h"

namespace platform {

namespace {

constexpr int kChannels = 16;

// Maps 0..1 onto SDL_mixer's 0..128, so 0.5 gives 64. The clamp matters below zero too: Mix_Volume
// takes a negative number as a query and changes nothing.
int mixer_volume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(std::ostream& notes) : notes_(notes) {
  silence_sound_library_messages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error_ = Mix_GetError();
    // Undone here because the destructor returns at once while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // Sized by what the mixer granted; play_effect checks channel numbers against it.
  channel_gain_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 1.0f);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [file, chunk] : effects_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::effect(const std::string& file) {
  if (auto it = effects_.find(file); it != effects_.end()) return it->second;
  // A missing file is remembered too, so it is not looked for again.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(engine::asset_path(file).c_str(), "rb"), 1);
  effects_[file] = chunk;
  // Told straight after the load, while Mix_GetError still holds its reason.
  if (!chunk) tell_unplayable(file);
  return chunk;
}

void SdlAudio::apply_channel_volume(int channel) {
  Mix_Volume(channel, mixer_volume(effects_volume_ * channel_gain_[static_cast<std::size_t>(channel)]));
}

void SdlAudio::play_effect(const std::string& file, float, float pan, float gain) {
  if (!open_) return;
  Mix_Chunk* chunk = effect(file);
  if (!chunk) return;
  // With no channel free the result is -1 and the effect is dropped.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= static_cast<int>(channel_gain_.size())) return;
  // Kept so that set_effects_volume can rescale a sounding effect without losing its own gain.
  channel_gain_[static_cast<std::size_t>(channel)] = gain;
  apply_channel_volume(channel);
  // Centre is both sides at full strength; a side fades only when panned away.
  pan = std::clamp(pan, -1.0f, 1.0f);
  // A pan of 0.5 gives left 128 and right 255; -1 gives 255 and 0.
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan))));
}

void SdlAudio::stop_all_effects() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::set_effects_volume(float volume) {
  effects_volume_ = volume;
  if (!open_) return;
  for (int channel = 0; channel < static_cast<int>(channel_gain_.size()); ++channel)
    apply_channel_volume(channel);
}

void SdlAudio::play_music(const std::string& file, bool loop) {
  if (!open_) return;
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS_RW(SDL_RWFromFile(engine::asset_path(file).c_str(), "rb"), 1);
  if (music_)
    Mix_PlayMusic(music_, loop ? -1 : 1);
  else
    tell_unplayable(file);
}

// A missing file is the game's way of playing nothing; one that is there
// but will not play is a broken install, worth one line.
void SdlAudio::tell_unplayable(const std::string& file) {
  namespace fs = std::filesystem;
  const fs::path path = engine::asset_path(file);
  std::error_code failed;
  // Only a file that exists enters told_, and a second insert fails, so each name is told once.
  if (!fs::exists(path, failed) || !told_.insert(file).second) return;
  const std::string why = fs::is_directory(path, failed) ? "it is a folder" : Mix_GetError();
  notes_ << "quenmarrow: cannot play sound '" << path.string() << "': " << why << std::endl;
}

void SdlAudio::pause_music() {
  if (open_) Mix_PauseMusic();
}

void SdlAudio::resume_music() {
  if (open_) Mix_ResumeMusic();
}

void SdlAudio::set_music_volume(float volume) {
  if (open_) Mix_VolumeMusic(mixer_volume(volume));
}

}  // namespace platform

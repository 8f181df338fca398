#pragma once

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// Sound through SDL_mixer, files from the asset folder (their content, not
// their name, tells the format). Without an audio device, or for a file
// that is missing or unreadable, nothing plays; a file that is there but
// cannot be played (empty, broken, a folder) is told once on `notes`. Pitch is not supported and
// is ignored; every effect the game plays has pitch 1.
class SdlAudio final : public engine::Audio {
 public:
  explicit SdlAudio(std::ostream& notes = std::cerr);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False when no device could be opened; then error() says why.
  bool has_device() const { return open_; }
  const std::string& error() const { return error_; }

  void play_effect(const std::string& file, float pitch, float pan, float gain) override;
  void stop_all_effects() override;
  void set_effects_volume(float volume) override;
  void play_music(const std::string& file, bool loop) override;
  void pause_music() override;
  void resume_music() override;
  void set_music_volume(float volume) override;

 private:
  Mix_Chunk* effect(const std::string& file);
  void apply_channel_volume(int channel);
  void tell_unplayable(const std::string& file);

  std::ostream& notes_;
  std::set<std::string> told_;
  bool open_ = false;
  std::string error_;
  std::map<std::string, Mix_Chunk*> effects_;
  std::vector<float> channel_gain_;
  float effects_volume_ = 1;
  Mix_Music* music_ = nullptr;
};

}  // namespace platform

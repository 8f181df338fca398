#pragma once

#include <string>
#include <vector>

#include "engine/services.h"

namespace platform {

// Plays nothing; keeps what a speaker would be doing so tests can look.
class HeadlessAudio final : public engine::Audio {
 public:
  void play_effect(const std::string& file, float pitch, float pan, float gain) override;
  void stop_all_effects() override {}
  void set_effects_volume(float volume) override { effects_volume_ = volume; }
  void play_music(const std::string& file, bool loop) override;
  void pause_music() override;
  void resume_music() override;
  void set_music_volume(float volume) override { music_volume_ = volume; }

  // The track last started; "" before any.
  const std::string& music_file() const { return music_file_; }
  bool music_looping() const { return music_looping_; }
  bool music_playing() const { return music_playing_; }
  bool music_paused() const { return music_paused_; }
  float music_volume() const { return music_volume_; }
  float effects_volume() const { return effects_volume_; }
  // Every effect played, oldest first.
  const std::vector<std::string>& effects() const { return effects_; }

 private:
  std::string music_file_;
  bool music_looping_ = false;
  bool music_playing_ = false;
  bool music_paused_ = false;
  float music_volume_ = 1.0f;
  float effects_volume_ = 1.0f;
  std::vector<std::string> effects_;
};

}  // namespace platform

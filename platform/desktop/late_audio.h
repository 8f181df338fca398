#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/services.h"
#include "platform/desktop/sdl_audio.h"

namespace platform {

// The sound device opened on a thread of its own: opening it can take a
// tenth of a second, which the first frame must not wait for. Until it is
// open, effects are not played and the music and volumes asked for are
// remembered; they take effect once it is.
class LateAudio final : public engine::Audio {
 public:
  // `opened` hears the device once it is open (or failed to open), on the
  // thread that calls settle().
  explicit LateAudio(std::function<void(SdlAudio&)> opened);
  ~LateAudio() override;
  LateAudio(const LateAudio&) = delete;
  LateAudio& operator=(const LateAudio&) = delete;

  // Takes the device over once it is open; called every frame.
  void settle();

  void play_effect(const std::string& file, float pitch, float pan, float gain) override;
  void stop_all_effects() override;
  void set_effects_volume(float volume) override;
  void play_music(const std::string& file, bool loop) override;
  void pause_music() override;
  void resume_music() override;
  void set_music_volume(float volume) override;

 private:
  struct Music {
    std::string file;
    bool loop = false;
    bool paused = false;
  };
  std::function<void(SdlAudio&)> opened_;
  std::unique_ptr<SdlAudio> opening_;
  std::atomic<bool> done_{false};
  std::thread opener_;
  SdlAudio* device_ = nullptr;
  std::optional<Music> music_;
  std::optional<float> music_volume_, effects_volume_;
};

}  // namespace platform

/*
 * Records audio calls as state: effect names pile up in a list, while two flags, never both true,
 * tell playing from paused.
 */
#include "platform/headless/headless_audio.h"

namespace platform {

void HeadlessAudio::play_effect(const std::string& file, float, float, float) {
  effects_.push_back(file);
}

void HeadlessAudio::play_music(const std::string& file, bool loop) {
  music_file_ = file;
  music_looping_ = loop;
  music_playing_ = true;
  // A new track drops an earlier pause, so a later resume_music finds nothing to do.
  music_paused_ = false;
}

// Pausing silence or resuming what was never paused changes nothing.
void HeadlessAudio::pause_music() {
  if (!music_playing_) return;
  music_playing_ = false;
  music_paused_ = true;
}

void HeadlessAudio::resume_music() {
  if (!music_paused_) return;
  music_paused_ = false;
  music_playing_ = true;
}

}  // namespace platform

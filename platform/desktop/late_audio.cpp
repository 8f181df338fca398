/*
 * Opens the sound device on a second thread and stands in for it meanwhile. Each audio call first
 * runs settle(), which takes the device over once the thread has raised done_ and hands it what
 * was remembered; later calls go straight through. Nothing but done_ is guarded between threads,
 * so the calls belong on one thread.
 */
#include "platform/desktop/late_audio.h"

#include <SDL.h>

namespace platform {

LateAudio::LateAudio(std::function<void(SdlAudio&)> opened) : opened_(std::move(opened)) {
  opener_ = std::thread([this] {
    opening_ = std::make_unique<SdlAudio>();
    // SDL keeps per-thread data (its error text) that only it frees.
    SDL_TLSCleanup();
    // Raised last: settle() reads opening_ only after seeing this and joining.
    done_ = true;
  });
}

LateAudio::~LateAudio() {
  // The thread writes to members, so it must end before they go; after settle() it is already
  // joined.
  if (opener_.joinable()) opener_.join();
}

void LateAudio::settle() {
  if (device_ || !done_) return;
  opener_.join();
  device_ = opening_.get();
  // The callback comes first, so the remembered volumes override any it sets, and both are in
  // place before music starts.
  if (opened_) opened_(*device_);
  if (effects_volume_) device_->set_effects_volume(*effects_volume_);
  if (music_volume_) device_->set_music_volume(*music_volume_);
  if (music_) {
    device_->play_music(music_->file, music_->loop);
    if (music_->paused) device_->pause_music();
  }
}

void LateAudio::play_effect(const std::string& file, float pitch, float pan, float gain) {
  settle();
  if (device_) device_->play_effect(file, pitch, pan, gain);
}

void LateAudio::stop_all_effects() {
  settle();
  if (device_) device_->stop_all_effects();
}

void LateAudio::set_effects_volume(float volume) {
  settle();
  effects_volume_ = volume;
  if (device_) device_->set_effects_volume(volume);
}

void LateAudio::play_music(const std::string& file, bool loop) {
  settle();
  music_ = Music{file, loop, false};
  if (device_) device_->play_music(file, loop);
}

void LateAudio::pause_music() {
  settle();
  if (music_) music_->paused = true;
  if (device_) device_->pause_music();
}

void LateAudio::resume_music() {
  settle();
  if (music_) music_->paused = false;
  if (device_) device_->resume_music();
}

void LateAudio::set_music_volume(float volume) {
  settle();
  music_volume_ = volume;
  if (device_) device_->set_music_volume(volume);
}

}  // namespace platform

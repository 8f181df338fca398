/*
 * Plays generated tones on SDL's dummy audio driver and reads the outcome from SDL_mixer's global
 * state, not from the audio objects. The fixture fills a folder named after the process id and
 * makes it the engine's asset folder, so the tests can ask for sounds by bare file name. Messages
 * about broken files are caught in a stream handed to SdlAudio. The last test goes through
 * LateAudio, whose settle() is called frame by frame until the device is open.
 */
#include "platform/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets.h"
#include "platform/desktop/late_audio.h"

namespace {

// Half a second of a quiet tone as a WAV file, under a name ending in .mp3
// as the game's sound files are.
void write_tone(const std::filesystem::path& path) {
  constexpr int kRate = 22050, kSamples = kRate / 2;
  std::vector<std::int16_t> samples(kSamples);
  // A sawtooth that climbs from 0 to 4900 every 50 samples: 22050 / 50 = 441 Hz, at about a
  // seventh of full scale.
  for (int i = 0; i < kSamples; ++i)
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((i % 50) * 100);
  // Both helpers copy a number's bytes as they lie in memory, which matches WAV's little-endian
  // fields on a little-endian machine.
  auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t data_bytes = kSamples * 2;
  std::ofstream out(path, std::ios::binary);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus 22050 bytes of samples. The format is PCM, one channel, 16 bits.
  out << "RIFF" << u32(36 + data_bytes) << "WAVE"
      << "fmt " << u32(16) << u16(1) << u16(1) << u32(kRate) << u32(kRate * 2) << u16(2) << u16(16) << "data"
      << u32(data_bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), data_bytes);
}

class SdlAudioTest : public ::testing::Test {
 protected:
  // The driver is chosen here because SDL reads the variable when audio is opened, which each test
  // does later in its body.
  SdlAudioTest()
      : folder_(std::filesystem::temp_directory_path() / ("qm-audio-" + std::to_string(::getpid()))) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(folder_);
    write_tone(folder_ / "Tap.mp3");
    write_tone(folder_ / "mainmenu.mp3");
    saved_ = engine::asset_folder();
    engine::set_asset_folder(folder_.string());
  }
  ~SdlAudioTest() override {
    engine::set_asset_folder(saved_);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::string saved_;
};

TEST_F(SdlAudioTest, EffectsPlayAndStopAndFollowTheEffectsVolume) {
  platform::SdlAudio audio;
  ASSERT_TRUE(audio.has_device()) << audio.error();
  audio.set_effects_volume(0.5f);
  audio.play_effect("Tap.mp3", 1, 0, 1);
  audio.play_effect("Tap.mp3", 1, 0, 1);
  // Channel -1 asks about all channels together; the same effect played twice holds two of them.
  EXPECT_EQ(Mix_Playing(-1), 2);
  // A volume of -1 queries without changing: half of 128 is 64. The next call must reach effects
  // that are already playing.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  audio.set_effects_volume(1.0f);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  audio.stop_all_effects();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, MissingFilesAreSilent) {
  std::ostringstream notes;
  platform::SdlAudio audio(notes);
  ASSERT_TRUE(audio.has_device()) << audio.error();
  audio.play_effect("Nothing.mp3", 1, 0, 1);
  audio.play_music("nothing.mp3", true);
  audio.pause_music();
  audio.resume_music();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(notes.str(), "");
}

// A sound file that is there but broken plays nothing and says so, once,
// naming the file, as an effect and as music alike.
TEST_F(SdlAudioTest, BrokenFilesPlayNothingAndAreToldOnce) {
  std::ifstream tone(folder_ / "Tap.mp3", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(tone)), {});
  // Thirty bytes end inside the fmt chunk: 12 of RIFF header, 8 of chunk header and 10 of its 16
  // bytes.
  const std::pair<const char*, std::string> cases[] = {
      {"empty.mp3", ""},
      {"garbage.mp3", std::string(3000, '\x5a')},
      {"truncated.mp3", good.substr(0, 30)},
  };
  for (const auto& [name, bytes] : cases) std::ofstream(folder_ / name, std::ios::binary) << bytes;
  std::filesystem::create_directory(folder_ / "folder.mp3");
  for (const char* name : {"empty.mp3", "garbage.mp3", "truncated.mp3", "folder.mp3"}) {
    SCOPED_TRACE(name);
    // A fresh stream and device for each name, so the count of one line below belongs to that file
    // alone.
    std::ostringstream notes;
    platform::SdlAudio audio(notes);
    ASSERT_TRUE(audio.has_device()) << audio.error();
    // Four requests in all, two as effect and two as music, may produce a single line between
    // them.
    for (int i = 0; i < 2; ++i) {
      audio.play_effect(name, 1, 0, 1);
      audio.play_music(name, true);
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    const std::string told = notes.str();
    EXPECT_EQ(told.rfind("quenmarrow: cannot play sound '" + (folder_ / name).string() + "': ", 0), 0u)
        << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  }
}

TEST_F(SdlAudioTest, MusicLoopsPausesResumesAndKeepsItsVolume) {
  platform::SdlAudio audio;
  ASSERT_TRUE(audio.has_device()) << audio.error();
  audio.play_music("mainmenu.mp3", true);
  audio.set_music_volume(0.2f);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // 0.2 * 128 = 25.6, so the volume has to be rounded; cutting it off would give 25.
  EXPECT_EQ(Mix_VolumeMusic(-1), 26);
  audio.pause_music();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  audio.resume_music();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  // Half a second of tone, looping: still playing well after its end.
  SDL_Delay(800);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

// The device opens on its own thread; what the game asked for meanwhile
// takes effect once it is open.
TEST_F(SdlAudioTest, MusicAskedForBeforeTheDeviceIsOpenPlaysOnceItIs) {
  int opened = 0;
  platform::LateAudio audio([&](platform::SdlAudio& device) {
    ++opened;
    EXPECT_TRUE(device.has_device()) << device.error();
  });
  audio.play_music("mainmenu.mp3", true);
  audio.set_music_volume(0.2f);
  audio.pause_music();
  // Waits at most 300 * 10 ms, about three seconds, for the callback to run.
  for (int frame = 0; frame < 300 && opened == 0; ++frame) {
    SDL_Delay(10);
    audio.settle();
  }
  ASSERT_EQ(opened, 1) << "the device never opened";
  // One more settle() must not report the device a second time.
  audio.settle();
  EXPECT_EQ(opened, 1);
  // SDL_mixer counts paused music as playing, so this and the paused check both hold at once.
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), 26);
}

}  // namespace

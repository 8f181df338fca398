// Checks the files the build generated into the assets folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/particle_description.h"
#include "art/pictures.h"

namespace {

const std::string kAssets = QM_ASSETS_DIR;

// A file that cannot be opened gives an empty vector, which the callers' size and header checks
// then report.
std::vector<std::uint8_t> read_file(const std::string& name) {
  std::ifstream in(kAssets + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its numbers high byte first: 00 00 02 80 is 640. The caller must make sure that four
// bytes exist at this offset.
std::uint32_t big_endian(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}
// Goes from the last byte to the first, as WAV stores the low byte first: 44 AC gives 0xAC44, or
// 44100. Four bytes are the most that fit.
std::uint32_t little_endian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

TEST(GeneratedAssets, EveryPictureIsAPngOfItsTableSize) {
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (const std::string& name : art::all_picture_names()) {
    std::vector<std::uint8_t> png = read_file(name);
    // The 24 bytes are the 8-byte signature, the header chunk's length and type, then width and
    // height, 4 bytes each. With them present, the reads below stay inside the file.
    ASSERT_GE(png.size(), 24u) << name << " missing or cut short";
    ASSERT_EQ(std::memcmp(png.data(), signature, 8), 0) << name;
    ASSERT_EQ(std::memcmp(png.data() + 12, "IHDR", 4), 0) << name;
    art::PictureSize size = *art::picture_size(name);
    EXPECT_EQ(big_endian(png, 16), static_cast<std::uint32_t>(size.width)) << name;
    EXPECT_EQ(big_endian(png, 20), static_cast<std::uint32_t>(size.height)) << name;
  }
}

// Zeros mean not found, so an unreadable file fails the format check.
struct Wav {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::size_t data_bytes = 0;
};

// Walks the chunks after the 12-byte RIFF header, so the format and data chunks may have others
// between them.
Wav parse_wav(const std::vector<std::uint8_t>& b) {
  Wav wav;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return wav;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::size_t size = little_endian(b, at + 4, 4);
    // The fixed format fields take 16 bytes after the 8-byte chunk header, hence 24.
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 24 <= b.size()) {
      wav.format = static_cast<int>(little_endian(b, at + 8, 2));
      wav.channels = static_cast<int>(little_endian(b, at + 10, 2));
      wav.rate = static_cast<int>(little_endian(b, at + 12, 4));
      wav.bits = static_cast<int>(little_endian(b, at + 22, 2));
    }
    // In a file cut short the chunk claims more than is there, so only the bytes present count.
    if (std::memcmp(b.data() + at, "data", 4) == 0) wav.data_bytes = std::min(size, b.size() - at - 8);
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  return wav;
}

TEST(GeneratedAssets, EverySoundTheGamePlaysIsPcmWavData) {
  // Named by the screens; the file names keep the game's extensions.
  const char* sounds[] = {
      "Tap.mp3",       "mainmenu.mp3",        "PLay_button.wav",  "Moorvale_Title.mp3", "Particle_sound.mp3",
      "click.mp3",     "DICE_Anim_Sound.mp3", "PARTICLE.mp3",     "Snake.mp3",          "cool.mp3",
      "Fantastic!.mp3", "good.mp3",           "nice.mp3",         "owsome.mp3",         "Perfect.mp3",
      "pretty.mp3",    "camera_Click.wav",    "tap_sound.mp3",    "Button_press.m4a",   "spa_glitter.mp3",
      "I like it.mp3", "Cool!.mp3",           "Change_Sound.mp3",
  };
  for (const char* name : sounds) {
    Wav wav = parse_wav(read_file(name));
    // Format 1 is uncompressed PCM.
    EXPECT_EQ(wav.format, 1) << name;
    EXPECT_EQ(wav.bits, 16) << name;
    EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << name << " at " << wav.rate;
    EXPECT_GE(wav.channels, 1) << name;
    EXPECT_GT(wav.data_bytes, 0u) << name;
  }
  Wav tune = parse_wav(read_file("mainmenu.mp3"));
  ASSERT_GT(tune.rate, 0);
  // Each sample takes 2 bytes per channel. At 22050 Hz in mono a second is 44100 bytes, so the
  // lower limit of 3 seconds needs 132300.
  float seconds = static_cast<float>(tune.data_bytes) / static_cast<float>(tune.rate * tune.channels * 2);
  EXPECT_GE(seconds, 3.0f) << "the menu music loops a tune of a few seconds";
  EXPECT_LE(seconds, 20.0f);
}

TEST(GeneratedAssets, EveryParticleDescriptionReadsBack) {
  for (const char* name : {"ExplodingRing.plist", "expandingstars.plist", "yanhua.plist"}) {
    std::vector<std::uint8_t> bytes = read_file(name);
    std::string error;
    auto description = engine::read_particle_description(std::string(bytes.begin(), bytes.end()), error);
    ASSERT_TRUE(description.has_value()) << name << ": " << error;
    EXPECT_GT(description->particle_count, 0) << name;
  }
}

}  // namespace

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace art::gen {

// Mono 16-bit PCM.
struct Sound {
  int rate = 22050;
  std::vector<std::int16_t> samples;
};

// RIFF/WAVE, PCM 16-bit mono. False with a message when the file cannot be written.
bool write_wav(const std::string& path, const Sound& sound, std::string& error);

// Reads 16-bit PCM WAV data (stereo is mixed down); nullopt when the bytes
// are not such a file.
std::optional<Sound> read_wav(std::span<const std::uint8_t> bytes);

}  // namespace art::gen

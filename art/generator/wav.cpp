/*
 * Converts between mono 16-bit samples and WAV bytes. Numbers are put together and taken apart
 * byte by byte, lowest first, so the result does not depend on the machine's byte order. Writing
 * builds the whole file in memory; reading walks the chunks, skips unknown ones and returns at the
 * first data chunk.
 */
#include "art/generator/wav.h"

#include <cstring>
#include <fstream>

namespace art::gen {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
void put_tag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Does no bounds check: the caller must know that `at + bytes` lies within the data. Starting from
// the highest byte, 22 56 in hex becomes 0x5622, which is 22050.
std::uint32_t get(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

}  // namespace

bool write_wav(const std::string& path, const Sound& sound, std::string& error) {
  auto data_bytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  std::vector<std::uint8_t> out;
  put_tag(out, "RIFF");
  // This size leaves out the first 8 bytes of the file. For 2205 samples the data is 4410 bytes,
  // this field 4446 and the file 4454.
  put32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sound.rate));
  // Bytes per second, then bytes per frame, then bits per sample: all three follow from one
  // channel of two bytes and must change together.
  put32(out, static_cast<std::uint32_t>(sound.rate) * 2);
  put16(out, 2);
  put16(out, 16);
  put_tag(out, "data");
  put32(out, data_bytes);
  for (std::int16_t s : sound.samples) put16(out, static_cast<std::uint16_t>(s));
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A failed open ends up here too, since writing to such a stream leaves it failed. `error` is
  // untouched on success.
  if (file.good()) return true;
  error = "cannot write " + path;
  return false;
}

std::optional<Sound> read_wav(std::span<const std::uint8_t> b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  int channels = 0, bits = 0, rate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::uint32_t size = get(b, at + 4, 4);
    std::size_t body = at + 8;
    // Writers that stream leave the data size open; take what is there.
    std::size_t end = size > b.size() - body ? b.size() : body + size;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && end - body >= 16) {
      if (get(b, body, 2) != 1) return std::nullopt;
      channels = static_cast<int>(get(b, body + 2, 2));
      rate = static_cast<int>(get(b, body + 4, 4));
      bits = static_cast<int>(get(b, body + 14, 2));
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      // The counts start at zero, so a data chunk that comes before the format chunk is refused
      // here.
      if (bits != 16 || channels < 1 || channels > 2 || rate <= 0) return std::nullopt;
      Sound sound{rate, {}};
      std::size_t frame = static_cast<std::size_t>(channels) * 2;
      // An incomplete frame at the end is dropped. Channels are summed in an int, as two loud
      // samples would overflow 16 bits, then averaged toward zero: 100 and -51 give 24.
      for (std::size_t i = body; i + frame <= end; i += frame) {
        int sum = 0;
        for (int ch = 0; ch < channels; ++ch) sum += static_cast<std::int16_t>(get(b, i + static_cast<std::size_t>(ch) * 2, 2));
        sound.samples.push_back(static_cast<std::int16_t>(sum / channels));
      }
      return sound;
    }
    // Chunks are padded to an even length, so a body of 5 bytes takes 6. Without this step the
    // next tag would be read one byte off.
    at = end + (size % 2);
  }
  return std::nullopt;
}

}  // namespace art::gen

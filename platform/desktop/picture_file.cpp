#include "platform/desktop/picture_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace platform {

namespace {

// A picture may be drawn finer than its design size, but not this much finer.
constexpr double kMostTimesLarger = 4;
// Tiny pictures keep room to be drawn crisply all the same.
constexpr double kSmallestAllowedSide = 256;

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t big_endian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

double allowed_side(float expected) { return std::max(kSmallestAllowedSide, kMostTimesLarger * expected); }

// Walks the chunks from the first one to IEND without reading their data:
// a file cut short fails here instead of in the decoder, whose library
// prints lines of its own.
bool chunks_reach_the_end(std::ifstream& in) {
  in.seekg(kPngSignature.size());
  std::array<unsigned char, 8> chunk{};
  while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    if (std::string(chunk.begin() + 4, chunk.end()) == "IEND") return true;
    in.seekg(std::streamoff{big_endian(chunk.data())} + 4, std::ios::cur);
  }
  return false;
}

}  // namespace

bool picture_file_fits(const std::string& path, engine::Size expected, std::string& why) {
  // Signature, then the IHDR chunk: length, type, width, height.
  std::array<unsigned char, 24> header{};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "is missing";
    return false;
  }
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) ||
      !std::equal(kPngSignature.begin(), kPngSignature.end(), header.begin()) ||
      std::string(header.begin() + 12, header.begin() + 16) != "IHDR") {
    why = "is not a PNG file";
    return false;
  }
  const std::uint32_t width = big_endian(&header[16]);
  const std::uint32_t height = big_endian(&header[20]);
  if (width > allowed_side(expected.width) || height > allowed_side(expected.height)) {
    why = "claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels, far more than its " +
          std::to_string(static_cast<int>(expected.width)) + " x " +
          std::to_string(static_cast<int>(expected.height));
    return false;
  }
  if (!chunks_reach_the_end(in)) {
    why = "is cut short";
    return false;
  }
  return true;
}

}  // namespace platform

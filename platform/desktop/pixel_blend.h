#pragma once

#include <cstdint>

namespace platform {

// Rows of 32-bit pixels (0xAARRGGBB), `pitch` bytes apart.
struct PixelRows {
  std::uint32_t* pixels;
  int pitch;
  std::uint32_t* row(int y) const {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(pixels) + y * pitch);
  }
};

// How a source pixel is weighed over the one beneath: by its own alpha
// times `opacity`, or, for a source whose alpha byte means nothing, by
// `opacity` alone.
struct BlendWeight {
  std::uint8_t opacity;
  bool per_pixel;
};

// Blends a `width` x `height` block of `source` over `target` (a frame
// without alpha: its top byte is left undefined). SDL's own blitters do the
// same two or three times slower and round down: results differ from
// theirs by a level or two.
void blend_over(PixelRows source, PixelRows target, int width, int height, BlendWeight weight);

}  // namespace platform

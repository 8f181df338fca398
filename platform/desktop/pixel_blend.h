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

// Where target pixel (x, y), at its centre, falls in a source picture, in
// source pixels: u = u0 + du_dx x + du_dy y, v likewise.
struct SourceMapping {
  float u0, du_dx, du_dy;
  float v0, dv_dx, dv_dy;
};
// Blends the `source_width` x `source_height` source, turned, mirrored or
// scaled as `mapping` says, over the `width` x `height` target, taking the
// nearest source pixel for each target pixel, as SDL's turning copy does.
void blend_mapped(PixelRows source, int source_width, int source_height, const SourceMapping& mapping,
                  PixelRows target, int width, int height, std::uint8_t opacity);

}  // namespace platform

/*
 * Resamples a block of 32-bit pixels to another size by nearest pixel. Source columns and rows are
 * worked out once as index tables, then each output row is either looked up through them or copied
 * from the output row above.
 */
#include "platform/desktop/frame_stretch.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// SDL's sampling: 16.16 fixed point steps, starting half a step in.
std::vector<int> nearest_indices(int from, int to) {
  // Needs `to` above zero and `from` below 65536, or the shift overflows. Stretching 2 to 4 gives
  // a step of 32768 and positions 16384, 49152, 81920 and 114688, so indices 0, 0, 1, 1.
  const std::uint32_t step = (static_cast<std::uint32_t>(from) << 16) / static_cast<std::uint32_t>(to);
  std::vector<int> indices(static_cast<std::size_t>(to));
  std::uint32_t at = step / 2;
  for (int& index : indices) {
    index = static_cast<int>(at >> 16);
    at += step;
  }
  return indices;
}

}  // namespace

void stretch_nearest(PixelRows from, int from_width, int from_height, PixelRows to, int to_width,
                     int to_height) {
  if (from_width <= 0 || from_height <= 0 || to_width <= 0 || to_height <= 0) return;
  const std::vector<int> columns = nearest_indices(from_width, to_width);
  const std::vector<int> rows = nearest_indices(from_height, to_height);
  const std::size_t row_bytes = static_cast<std::size_t>(to_width) * sizeof(std::uint32_t);
  for (int y = 0; y < to_height; ++y) {
    std::uint32_t* out = to.row(y);
    if (y > 0 && rows[static_cast<std::size_t>(y)] == rows[static_cast<std::size_t>(y) - 1]) {
      std::memcpy(out, to.row(y - 1), row_bytes);
      continue;
    }
    const std::uint32_t* in = from.row(rows[static_cast<std::size_t>(y)]);
    for (int x = 0; x < to_width; ++x) out[x] = in[columns[static_cast<std::size_t>(x)]];
  }
}

}  // namespace platform

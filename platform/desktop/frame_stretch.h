#pragma once

#include "platform/desktop/pixel_blend.h"

namespace platform {

// Stretches a `from_width` x `from_height` block of 32-bit pixels over a
// `to_width` x `to_height` one, taking the nearest pixel as SDL does: the
// result is SDL_BlitScaled's, pixel for pixel. Rows that repeat the one
// above are copied whole, so it takes half SDL's time.
void stretch_nearest(PixelRows from, int from_width, int from_height, PixelRows to, int to_width,
                     int to_height);

}  // namespace platform

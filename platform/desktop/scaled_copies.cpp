#include "platform/desktop/scaled_copies.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {
// Sizes kept per picture, and how long one is kept unused.
constexpr std::size_t kSizesKept = 4;
// A copy last asked for at frame 100 survives a request at frame 130 and is destroyed by one at
// 131.
constexpr long kFramesKept = 30;
// Larger copies would hold much memory for little gain.
constexpr long kMostPixels = 1024L * 1024;
}  // namespace

ScaledCopies::~ScaledCopies() {
  for (const Copy& copy : copies_) SDL_FreeSurface(copy.pixels);
}

SDL_Surface* ScaledCopies::at(SDL_Surface* source, int w, int h, long frame) {
  if (w <= 0 || h <= 0 || static_cast<long>(w) * h > kMostPixels) return nullptr;
  std::erase_if(copies_, [&](const Copy& copy) {
    if (frame - copy.last_asked <= kFramesKept) return false;
    SDL_FreeSurface(copy.pixels);
    return true;
  });
  auto it = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.w == w && c.h == h; });
  if (it == copies_.end()) {
    // A size that keeps changing fills the list and is then left to SDL.
    if (copies_.size() >= kSizesKept) return nullptr;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled || SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) != 0) {
      SDL_FreeSurface(scaled);
      return nullptr;
    }
    it = copies_.insert(copies_.end(), {w, h, frame, scaled});
  }
  it->last_asked = frame;
  return it->pixels;
}

}  // namespace platform

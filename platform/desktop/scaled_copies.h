#pragma once

#include <vector>

struct SDL_Surface;

namespace platform {

// A see-through picture's pixels scaled once, smoothly, to each size it is
// drawn at. SDL scales a blended picture through temporary surfaces on
// every copy; the canvas blends a kept copy into the frame pixel for pixel
// instead. A few sizes are kept per picture; more (a pulse, a zoom) are
// left to SDL.
class ScaledCopies {
 public:
  ScaledCopies() = default;
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // `source` (ARGB8888) scaled to w x h pixels; null when it is not kept.
  SDL_Surface* at(SDL_Surface* source, int w, int h, long frame);

 private:
  struct Copy {
    int w, h;
    long last_asked;
    SDL_Surface* pixels;
  };
  std::vector<Copy> copies_;
};

}  // namespace platform

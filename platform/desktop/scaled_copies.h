#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A picture scaled once to each size it keeps being drawn at. SDL scales a
// blended picture through temporary surfaces on every copy; a scaled copy
// is then copied pixel for pixel. Sizes that change every frame (a pulse)
// are left to SDL.
class ScaledCopies {
 public:
  ScaledCopies() = default;
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // `source` scaled to w x h pixels, once it was asked for at that size on
  // the frame before too; else null.
  SDL_Texture* at(SDL_Renderer* renderer, SDL_Texture* source, int w, int h, long frame);

 private:
  struct Copy {
    int w, h;
    long last_asked;
    SDL_Texture* texture;
  };
  SDL_Texture* scaled(SDL_Renderer* renderer, SDL_Texture* source, int w, int h);

  std::vector<Copy> copies_;
};

}  // namespace platform

#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A picture scaled once to each size it is drawn at. SDL scales a blended
// picture through temporary surfaces on every copy; scaling it unblended
// into a copy of its own and copying that pixel for pixel costs less even
// the first time. A few sizes are kept per picture; more (a pulse) are left
// to SDL.
class ScaledCopies {
 public:
  ScaledCopies() = default;
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // `source` scaled to w x h pixels; null when it is not kept.
  SDL_Texture* at(SDL_Renderer* renderer, SDL_Texture* source, int w, int h, long frame);

 private:
  struct Copy {
    int w, h;
    long last_asked;
    SDL_Texture* texture;
  };
  SDL_Texture* scaled(SDL_Renderer* renderer, SDL_Texture* source, int w, int h);
  SDL_Texture* from_pixels(SDL_Renderer* renderer, SDL_Texture* source, int w, int h);
  SDL_Texture* by_renderer(SDL_Renderer* renderer, SDL_Texture* source, int w, int h);

  std::vector<Copy> copies_;
};

}  // namespace platform

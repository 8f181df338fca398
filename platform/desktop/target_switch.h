#pragma once

#include <SDL.h>

namespace platform {

// Points the renderer at another target for a while; the earlier target
// and its clip come back when it ends (switching targets drops the clip).
class TargetSwitch {
 public:
  TargetSwitch(SDL_Renderer* renderer, SDL_Texture* target)
      : renderer_(renderer),
        previous_(SDL_GetRenderTarget(renderer)),
        clipped_(SDL_RenderIsClipEnabled(renderer)) {
    if (clipped_) SDL_RenderGetClipRect(renderer, &clip_);
    SDL_SetRenderTarget(renderer, target);
  }
  ~TargetSwitch() {
    SDL_SetRenderTarget(renderer_, previous_);
    if (clipped_) SDL_RenderSetClipRect(renderer_, &clip_);
  }
  TargetSwitch(const TargetSwitch&) = delete;
  TargetSwitch& operator=(const TargetSwitch&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
  bool clipped_;
  SDL_Rect clip_{};
};

}  // namespace platform

#include "platform/desktop/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <iostream>

#include "platform/desktop/sdl_libraries.h"

namespace platform {

namespace {
constexpr int kJpegQuality = 90;
}

OffscreenRenderer::OffscreenRenderer(int width, int height, bool keeps_alpha) {
  if (!start_picture_and_font_libraries(error_)) return;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                            keeps_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
  if (!surface_) {
    error_ = SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = SDL_GetError();
    return;
  }
  frames_ = std::make_unique<FrameRenderer>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
  frames_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int OffscreenRenderer::width() const { return surface_ ? surface_->w : 0; }
int OffscreenRenderer::height() const { return surface_ ? surface_->h : 0; }

SDL_Surface* OffscreenRenderer::pixels() {
  // Drawing is batched; the surface is up to date only once flushed.
  if (renderer_) SDL_RenderFlush(renderer_);
  return surface_;
}

bool OffscreenRenderer::save(const std::string& path, engine::ImageFormat format, bool keep_alpha,
                             std::string& error) {
  SDL_Surface* drawn = pixels();
  if (!drawn) {
    error = error_;
    return false;
  }
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) {
    error = SDL_GetError();
    return false;
  }
  if (!keep_alpha || format == engine::ImageFormat::jpg) {
    SDL_LockSurface(copy);
    auto* row = static_cast<Uint8*>(copy->pixels);
    for (int y = 0; y < copy->h; ++y, row += copy->pitch)
      for (int x = 0; x < copy->w; ++x) reinterpret_cast<Uint32*>(row)[x] |= copy->format->Amask;
    SDL_UnlockSurface(copy);
  }
  const int failed = format == engine::ImageFormat::png ? IMG_SavePNG(copy, path.c_str())
                                                        : IMG_SaveJPG(copy, path.c_str(), kJpegQuality);
  SDL_FreeSurface(copy);
  if (failed) error = IMG_GetError();
  return !failed;
}

bool write_drawing(const engine::Drawing& drawing, const std::string& path, engine::ImageFormat format,
                   bool keep_alpha) {
  const int w = std::max(1, static_cast<int>(std::ceil(drawing.size().width)));
  const int h = std::max(1, static_cast<int>(std::ceil(drawing.size().height)));
  OffscreenRenderer offscreen(w, h, keep_alpha);
  std::string error;
  if (offscreen.ok()) {
    SDL_SetRenderDrawColor(offscreen.renderer(), 0, 0, 0, 0);
    SDL_RenderClear(offscreen.renderer());
    offscreen.canvas().set_view({1, 0, 0, -1, 0, static_cast<float>(h)});
    drawing.replay(offscreen.canvas());
    if (offscreen.save(path, format, keep_alpha, error)) return true;
  } else {
    error = offscreen.error();
  }
  std::cerr << "quenmarrow: cannot write '" << path << "': " << error << "\n";
  return false;
}

}  // namespace platform

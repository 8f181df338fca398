/*
 * Draws into plain memory surfaces through a FrameRenderer and passes the pixels to the picture
 * writer. OffscreenRenderer keeps its surface for frame after frame, while write_drawing() makes
 * one for a single drawing and drops it again. Both end in save_surface(), which settles the alpha
 * on a copy before encoding. Errors travel back as text, and write_drawing() prints that text
 * instead of returning it.
 */
#include "platform/desktop/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/layer.h"
#include "platform/desktop/picture_writer.h"
#include "platform/desktop/sdl_libraries.h"

namespace platform {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  if (!start_picture_and_font_libraries(error_)) return;
  // Without alpha, as the window is: frames are opaque and drawn fastest so.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface_) {
    error_ = SDL_GetError();
    return;
  }
  const bool design_size = width == static_cast<int>(engine::kDesignSize.width) &&
                           height == static_cast<int>(engine::kDesignSize.height);
  frames_ = std::make_unique<FrameRenderer>(design_size ? surface_ : nullptr);
  if (!frames_->ok()) error_ = frames_->error();
}

OffscreenRenderer::~OffscreenRenderer() {
  // The frame renderer may be drawing straight into surface_, so it has to go before the surface
  // is freed.
  frames_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

int OffscreenRenderer::width() const { return surface_ ? surface_->w : 0; }
int OffscreenRenderer::height() const { return surface_ ? surface_->h : 0; }

SDL_Surface* OffscreenRenderer::pixels() {
  // At another size than the design's, surface_ holds nothing new until present() is called, so it
  // must not be read without passing through here.
  if (frames_) frames_->present(surface_);
  return surface_;
}

bool OffscreenRenderer::save(const std::string& path, std::string& error) {
  if (!ok()) {
    error = error_;
    return false;
  }
  return save_surface(pixels(), path, engine::ImageFormat::png, false, error);
}

bool save_surface(SDL_Surface* surface, const std::string& path, engine::ImageFormat format, bool keep_alpha,
                  std::string& error) {
  // The conversion always makes a new surface, so the caller's pixels stay as they were, and the
  // loop below can rely on 32 bits per pixel.
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) {
    error = SDL_GetError();
    return false;
  }
  // JPEG has no alpha channel, so keep_alpha is overruled for it. Setting the mask bits leaves the
  // colour alone: 0x40102030 becomes 0xff102030.
  if (!keep_alpha || format == engine::ImageFormat::jpg) {
    SDL_LockSurface(copy);
    auto* row = static_cast<Uint8*>(copy->pixels);
    for (int y = 0; y < copy->h; ++y, row += copy->pitch)
      for (int x = 0; x < copy->w; ++x) reinterpret_cast<Uint32*>(row)[x] |= copy->format->Amask;
    SDL_UnlockSurface(copy);
  }
  error = write_picture_file(
      copy, path, format == engine::ImageFormat::png ? PictureEncoding::png : PictureEncoding::jpeg);
  SDL_FreeSurface(copy);
  return error.empty();
}

namespace {

// The drawing at one pixel per unit, on a surface of its size.
bool draw_and_save(const engine::Drawing& drawing, const std::string& path, engine::ImageFormat format,
                   bool keep_alpha, std::string& error) {
  // Rounded up so that a fraction of a unit at the edge is not cut off, and at least 1 because a
  // surface needs some area: 10.2 x 0 gives 11 x 1.
  const int w = std::max(1, static_cast<int>(std::ceil(drawing.size().width)));
  const int h = std::max(1, static_cast<int>(std::ceil(drawing.size().height)));
  if (!start_picture_and_font_libraries(error)) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, w, h, 32, keep_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  bool saved = false;
  {
    // The inner block ends this renderer's life before the surface it draws into is freed below.
    FrameRenderer frames(surface);
    if (frames.ok()) {
      // Pixels the drawing does not cover stay fully transparent when alpha is kept, and come out
      // black otherwise.
      SDL_SetRenderDrawColor(frames.renderer(), 0, 0, 0, 0);
      SDL_RenderClear(frames.renderer());
      // Drawings have y pointing up, surfaces have it pointing down: with h = 100, y = 30 lands at
      // 70.
      frames.canvas().set_view({1, 0, 0, -1, 0, static_cast<float>(h)});
      drawing.replay(frames.canvas());
      saved = save_surface(frames.frame(), path, format, keep_alpha, error);
    } else {
      error = frames.error();
    }
  }
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace

bool write_drawing(const engine::Drawing& drawing, const std::string& path, engine::ImageFormat format,
                   bool keep_alpha) {
  std::string error;
  if (draw_and_save(drawing, path, format, keep_alpha, error)) return true;
  std::cerr << "quenmarrow: cannot write '" << path << "': " << error << "\n";
  return false;
}

}  // namespace platform

#pragma once

#include <memory>
#include <string>

#include "engine/render_texture.h"
#include "platform/desktop/frame_renderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// Frames drawn in memory by the software renderer: needs no display. An
// output of the design size is drawn into; another gets the finished frame
// stretched over it, as a window would.
class OffscreenRenderer {
 public:
  // Check ok(); on failure error() says why.
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return frames_ && frames_->ok(); }
  const std::string& error() const { return error_; }
  int width() const;
  int height() const;

  SDL_Renderer* renderer() const { return frames_ ? frames_->renderer() : nullptr; }
  FrameRenderer& frames() { return *frames_; }
  SdlCanvas& canvas() { return frames_->canvas(); }

  // The pixels drawn so far, as a surface owned by this renderer.
  SDL_Surface* pixels();
  // PNG of what was drawn, made opaque.
  bool save(const std::string& path, std::string& error);

 private:
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<FrameRenderer> frames_;
  std::string error_;
};

// Writes the pixels of `surface` as PNG or JPEG; alpha is made opaque
// unless kept.
bool save_surface(SDL_Surface* surface, const std::string& path, engine::ImageFormat format, bool keep_alpha,
                  std::string& error);

// Rasterises a drawing at one pixel per unit and writes it to `path`.
bool write_drawing(const engine::Drawing& drawing, const std::string& path, engine::ImageFormat format,
                   bool keep_alpha);

}  // namespace platform

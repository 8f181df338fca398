#pragma once

#include <memory>
#include <string>

#include "engine/render_texture.h"
#include "platform/desktop/frame_renderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// The software renderer drawing into a surface in memory: needs no display.
class OffscreenRenderer {
 public:
  // Check ok(); on failure error() says why. Frames are opaque and drawn
  // fastest without an alpha channel; a drawing saved with its
  // transparency needs one.
  OffscreenRenderer(int width, int height, bool keeps_alpha = false);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  int width() const;
  int height() const;

  SDL_Renderer* renderer() const { return renderer_; }
  FrameRenderer& frames() { return *frames_; }
  SdlCanvas& canvas() { return frames_->canvas(); }

  // The pixels drawn so far, as a surface owned by this renderer.
  SDL_Surface* pixels();
  // PNG (or JPEG) of what was drawn; alpha is made opaque unless kept.
  bool save(const std::string& path, engine::ImageFormat format, bool keep_alpha, std::string& error);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frames_;
  std::string error_;
};

// Rasterises a drawing at one pixel per unit and writes it to `path`.
bool write_drawing(const engine::Drawing& drawing, const std::string& path, engine::ImageFormat format,
                   bool keep_alpha);

}  // namespace platform

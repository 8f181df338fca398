#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/sdl_canvas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Director;
class Node;
class Scene;
}  // namespace engine

namespace platform {

// Pixels x = first..last of one row.
struct PixelRun {
  int first;
  int last;
  friend bool operator==(PixelRun, PixelRun) = default;
};
// The pixels of row `y` (from the top) of a width x height picture that a
// hand sweeping `sweep` radians clockwise from twelve o'clock has passed.
std::vector<PixelRun> swept_runs(int width, int height, int y, float sweep);

// Draws what the director shows, a running scene transition included,
// into a frame of the design size through one SDL renderer. The frame lives
// either in pixels we own (a surface of its own, or one it is given, drawn
// by SDL's software renderer, where the canvas blends see-through pictures
// itself) or in a render-target texture of a window's renderer. Shown in a
// window or a surface of another size, the finished frame is stretched
// smoothly over it once instead of every sprite being scaled.
class FrameRenderer {
 public:
  // Draws into `frame` when given (it must outlive this), else into a frame
  // of the design size of its own.
  explicit FrameRenderer(SDL_Surface* frame = nullptr);
  // Draws into a design-size target texture of `window_renderer` (which
  // must outlive this); without one, as FrameRenderer() does.
  explicit FrameRenderer(SDL_Renderer* window_renderer);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Check ok(); on failure error() says why.
  bool ok() const { return canvas_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The frame, with all that was drawn so far in it; null when it is a
  // target texture.
  SDL_Surface* frame();
  // The frame as a target texture of the window's renderer, else null.
  SDL_Texture* target() const { return target_; }

  // Makes textures of the pictures loaded since; the window calls it
  // between a frame's step and its drawing, and draw() does it too.
  void prepare() {
    if (canvas_) canvas_->bank().take_loaded();
  }
  // Draws the frame; the scene's last frame may be left as it is instead
  // while a scene shown at once is still loading its pictures.
  void draw(const engine::Director& director);
  // Copies the frame over `output` (of the frame's format), stretched
  // smoothly when that is another size.
  bool present(SDL_Surface* output);
  SdlCanvas& canvas() { return *canvas_; }

 private:
  struct Output {
    int width;
    int height;
  };
  void draw_scene(const engine::Scene* scene, const engine::Affine& placement = {});
  void draw_transition(const engine::Director& director, Output out);
  void fade(const engine::Director& director, float progress);
  void fade_tiles(const engine::Director& director, float progress, Output out);
  void radial_wipe(const engine::Director& director, float progress, Output out);
  void in_out(const engine::Director& director, float progress, Output out);
  void shrink_grow(const engine::Director& director, float progress);
  void draw_into_pixels(SDL_Surface* frame);
  void darken(std::uint8_t alpha);
  // A texture like the frame, for keeping a scene drawn; null on failure.
  SDL_Texture* scene_copy();
  // The scene drawn and kept in the scene copy; the frame is black after.
  SDL_Texture* kept_drawn(const engine::Scene* scene);

  SDL_Surface* own_frame_ = nullptr;
  SDL_Surface* frame_ = nullptr;
  SDL_Texture* target_ = nullptr;
  Output size_{};
  SDL_Renderer* renderer_ = nullptr;
  bool own_renderer_ = true;
  std::string error_;
  std::unique_ptr<SdlCanvas> canvas_;
  SDL_Texture* scene_copy_ = nullptr;
  // One black row, read again for every row of the frame it darkens.
  std::vector<std::uint32_t> black_row_;
  // The running scene last drawn.
  std::weak_ptr<const engine::Node> shown_;
  int frames_held_ = 0;
};

}  // namespace platform

#pragma once

#include <memory>
#include <vector>

#include "platform/desktop/sdl_canvas.h"

struct SDL_Renderer;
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

// Draws what the director shows, a running scene transition included, over
// the whole output of an SDL renderer (the window or an offscreen surface).
// The frame is drawn at the design size; an output of another size gets
// the finished frame stretched over it once.
class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Makes textures of the pictures loaded since; the window calls it
  // between a frame's step and its drawing, and draw() does it too.
  void prepare() { canvas_.bank().take_loaded(); }
  // Draws the frame; the scene's last frame may be left as it is instead
  // while a scene shown at once is still loading its pictures.
  void draw(const engine::Director& director);
  SdlCanvas& canvas() { return canvas_; }

 private:
  struct Output {
    int width;
    int height;
  };
  void draw_scene(const engine::Scene* scene, const engine::Affine& placement = {});
  void draw_transition(const engine::Director& director, Output out);
  void fade(const engine::Director& director, float progress, Output out);
  void fade_tiles(const engine::Director& director, float progress, Output out);
  void radial_wipe(const engine::Director& director, float progress, Output out);
  void in_out(const engine::Director& director, float progress, Output out);
  void shrink_grow(const engine::Director& director, float progress);
  struct Target {
    SDL_Texture* texture = nullptr;
    Output size{0, 0};
  };
  // The target texture, remade when its size changes; nothing on failure.
  SDL_Texture* target_of(Target& target, Output size, int scale_mode);
  SDL_Texture* design_frame(Output size);
  // All black, without alpha, for darkening the whole frame.
  SDL_Texture* black_of(Output size);
  // The scene drawn into an offscreen texture of the frame's size.
  SDL_Texture* scene_texture(const engine::Scene* scene, Output out);

  SDL_Renderer* renderer_;
  SdlCanvas canvas_;
  Target frame_;
  Target scene_;
  Target black_;
  // The running scene last drawn.
  std::weak_ptr<const engine::Node> shown_;
  int frames_held_ = 0;
};

}  // namespace platform

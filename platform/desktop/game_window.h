#pragma once

#include <string>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class FrameRenderer;

struct PixelSize {
  int width;
  int height;
  friend bool operator==(PixelSize, PixelSize) = default;
};
// The window's size within a display area of `room`: the design size when
// it fits, else the largest size of the design's shape that does.
PixelSize window_size_within(PixelSize design, PixelSize room);

// The game's window and its SDL renderer: the driver named by
// SDL_RENDER_DRIVER, else a GPU one with vsync where the machine has one;
// frames are then drawn into a target texture of it. Else there is none:
// frames are drawn in pixels we own and copied into the window's own
// pixels, as SDL's software renderer would. Each frame, drawn at the design
// size, is shown stretched smoothly over the whole window.
class GameWindow {
 public:
  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool open(const std::string& title, std::string& error);
  void show(FrameRenderer& frames);
  engine::Size size() const;
  SDL_Window* window() const { return window_; }
  // Null when frames are drawn in pixels we own.
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  bool make_renderer(std::string& error);
  bool use_own_pixels(std::string& error);
  void close();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform

#include "platform/desktop/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/layer.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/sdl_reliance.h"

namespace platform {

namespace {

constexpr PixelSize kDesign{static_cast<int>(engine::kDesignSize.width),
                            static_cast<int>(engine::kDesignSize.height)};

bool driver_named() {
  const char* named = std::getenv("SDL_RENDER_DRIVER");
  return named && *named;
}

// A GPU has a device node; without one, GL is emulated on the CPU, and
// finding that out by making a GL context costs start-up time and memory.
bool machine_has_gpu() {
  std::error_code ignored;
  for (const char* folder : {"/dev/dri", "/dev"})
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("renderD", 0) == 0 || name == "nvidia0") return true;
    }
  return false;
}

}  // namespace

PixelSize window_size_within(PixelSize design, PixelSize room) {
  if (design.width <= room.width && design.height <= room.height) return design;
  const double scale = std::min(static_cast<double>(room.width) / design.width,
                                static_cast<double>(room.height) / design.height);
  return {std::max(1, static_cast<int>(design.width * scale)),
          std::max(1, static_cast<int>(design.height * scale))};
}

GameWindow::~GameWindow() { close(); }

void GameWindow::close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

bool GameWindow::open(const std::string& title, std::string& error) {
  SDL_Rect usable{0, 0, kDesign.width, kDesign.height};
  SDL_GetDisplayUsableBounds(0, &usable);
  const PixelSize size = window_size_within(kDesign, {usable.w, usable.h});
  auto create = [&] {
    window_ = SDL_CreateWindow(title.c_str(), usable.x + (usable.w - size.width) / 2,
                               usable.y + (usable.h - size.height) / 2, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    return window_ != nullptr;
  };
  if (create() && make_renderer(error)) return true;
  if (error.empty()) error = SDL_GetError();
  close();
  return false;
}

// A GL driver that is itself software costs several times drawing into the
// window's own pixels; it is used only when the user names it.
bool GameWindow::make_renderer(std::string& error) {
  const bool named = driver_named();
  if (named || machine_has_gpu()) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && !named && renders_in_software(renderer_)) {
      // A window that held a GL context is made afresh for its own pixels.
      const std::string title = SDL_GetWindowTitle(window_);
      int x = 0, y = 0, w = 0, h = 0;
      SDL_GetWindowPosition(window_, &x, &y);
      SDL_GetWindowSize(window_, &w, &h);
      SDL_DestroyRenderer(renderer_);
      SDL_DestroyWindow(window_);
      renderer_ = nullptr;
      window_ = SDL_CreateWindow(title.c_str(), x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    }
  }
  return renderer_ || use_own_pixels(error);
}

// Without a GPU the frame goes straight into the window's own pixels, which
// SDL's software renderer would draw into too: uploading it into a texture
// of that renderer first cost a millisecond a frame more.
bool GameWindow::use_own_pixels(std::string& error) {
  // Its own pixels, not a texture of a GL emulated on the CPU.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  if (window_ && SDL_GetWindowSurface(window_)) return true;
  error = SDL_GetError();
  return false;
}

void GameWindow::show(FrameRenderer& frames) {
  if (!renderer_) {
    if (frames.present(SDL_GetWindowSurface(window_))) SDL_UpdateWindowSurface(window_);
    return;
  }
  // The frame's texture is set to filter linearly.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, frames.target(), nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, frames.target());
}

engine::Size GameWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace platform

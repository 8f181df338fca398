#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A line the window shows the player over the game for a while (that the
// game cannot save, say), along the bottom edge; the game plays on beneath.
class NoticeBanner {
 public:
  static constexpr float kShownSeconds = 12;

  // An empty text shows nothing.
  NoticeBanner(SDL_Renderer* renderer, const std::string& text);
  ~NoticeBanner();
  NoticeBanner(const NoticeBanner&) = delete;
  NoticeBanner& operator=(const NoticeBanner&) = delete;

  // Draws over what the renderer holds, `elapsed` seconds after the start.
  void draw(float elapsed);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* text_ = nullptr;
  int text_width_ = 0;
  int text_height_ = 0;
};

}  // namespace platform

/*
 * Renders one message into a texture during construction and afterwards only copies that texture,
 * centred on a dark strip. The font is therefore open just while the constructor runs. An empty
 * text, a font that does not open or a failed render all leave the texture null, and draw() tests
 * for that, so none of them needs handling by the caller.
 */
#include "platform/desktop/notice_banner.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/desktop/texture_bank.h"

namespace platform {

namespace {

constexpr int kFontPixels = 20;
constexpr int kMargin = 12;
constexpr Uint32 kWrapWidth = 720;

}  // namespace

NoticeBanner::NoticeBanner(SDL_Renderer* renderer, const std::string& text) : renderer_(renderer) {
  if (text.empty()) return;
  TTF_Font* font = TTF_OpenFont(font_file("").c_str(), kFontPixels);
  if (!font) return;
  if (SDL_Surface* ink = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, kWrapWidth)) {
    text_width_ = ink->w;
    text_height_ = ink->h;
    text_ = SDL_CreateTextureFromSurface(renderer_, ink);
    SDL_FreeSurface(ink);
  }
  TTF_CloseFont(font);
}

NoticeBanner::~NoticeBanner() {
  if (text_) SDL_DestroyTexture(text_);
}

void NoticeBanner::draw(float elapsed) {
  if (!text_ || elapsed > kShownSeconds) return;
  // The frame it is drawn into, which may be a target texture.
  SDL_Rect frame{};
  SDL_RenderGetViewport(renderer_, &frame);
  const int width = frame.w, height = frame.h;
  // The strip grows upward from the bottom edge: a text 24 high in a frame 600 high gives a strip
  // 48 high starting at y = 552.
  const SDL_Rect strip{0, height - text_height_ - 2 * kMargin, width, text_height_ + 2 * kMargin};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 20, 20, 20, 220);
  SDL_RenderFillRect(renderer_, &strip);
  const SDL_Rect at{(width - text_width_) / 2, strip.y + kMargin, text_width_, text_height_};
  SDL_RenderCopy(renderer_, text_, nullptr, &at);
}

}  // namespace platform

/*
 * Keeps a small list of resized textures for one source picture and hands out the one matching the
 * size asked for. Each request first drops stale copies, then looks for the size, and makes a new
 * copy only if there is room. Streaming sources are stretched in memory, others are drawn into a
 * target texture. The source is not part of the key, so each picture needs its own object.
 */
#include "platform/desktop/scaled_copies.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/target_switch.h"

namespace platform {

namespace {
// Sizes kept per picture, and how long one is kept unused.
constexpr std::size_t kSizesKept = 4;
// A copy last asked for at frame 100 survives a request at frame 130 and is destroyed by one at
// 131.
constexpr long kFramesKept = 30;
// Larger copies would hold much memory for little gain.
constexpr long kMostPixels = 1024L * 1024;
}  // namespace

// SDL destroys a renderer's textures along with it, so this must run while the renderer still
// exists.
ScaledCopies::~ScaledCopies() {
  for (const Copy& copy : copies_)
    if (copy.texture) SDL_DestroyTexture(copy.texture);
}

// The texture stays owned here and a later call may destroy it, so callers should ask again each
// frame. Null means the caller draws the source itself.
SDL_Texture* ScaledCopies::at(SDL_Renderer* renderer, SDL_Texture* source, int w, int h, long frame) {
  // Widened before multiplying, so large sizes cannot overflow int. 1024 x 1024 is just allowed.
  if (w <= 0 || h <= 0 || static_cast<long>(w) * h > kMostPixels) return nullptr;
  std::erase_if(copies_, [&](const Copy& copy) {
    if (frame - copy.last_asked <= kFramesKept) return false;
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    return true;
  });
  auto it = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.w == w && c.h == h; });
  if (it == copies_.end()) {
    // A size that keeps changing (a pulse) fills the list and is then left to SDL.
    if (copies_.size() >= kSizesKept) return nullptr;
    SDL_Texture* texture = scaled(renderer, source, w, h);
    if (!texture) return nullptr;
    it = copies_.insert(copies_.end(), {w, h, frame, texture});
  }
  it->last_asked = frame;
  return it->texture;
}

SDL_Texture* ScaledCopies::scaled(SDL_Renderer* renderer, SDL_Texture* source, int w, int h) {
  Uint32 format = 0;
  int access = 0;
  SDL_QueryTexture(source, &format, &access, nullptr, nullptr);
  // Only streaming textures can be locked for their pixels.
  SDL_Texture* texture = access == SDL_TEXTUREACCESS_STREAMING ? from_pixels(renderer, source, w, h)
                                                               : by_renderer(renderer, source, w, h);
  if (texture)
    SDL_SetTextureBlendMode(texture,
                            SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  return texture;
}

// Scaled as the renderer scales a picture: a streaming copy, which the
// canvas can blend into the frame itself.
SDL_Texture* ScaledCopies::from_pixels(SDL_Renderer* renderer, SDL_Texture* source, int w, int h) {
  Uint32 format = 0;
  int source_w = 0, source_h = 0;
  SDL_QueryTexture(source, &format, nullptr, &source_w, &source_h);
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  void *from = nullptr, *to = nullptr;
  int from_pitch = 0, to_pitch = 0;
  if (!texture || SDL_LockTexture(source, nullptr, &from, &from_pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_LockTexture(texture, nullptr, &to, &to_pitch);
  SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(from, source_w, source_h, 32, from_pitch, format);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(to, w, h, 32, to_pitch, format);
  const bool made = in && out && SDL_SoftStretchLinear(in, nullptr, out, nullptr) == 0;
  // The surfaces merely wrap the locked memory: freeing them leaves the pixels alone, and must
  // come before the unlocks end their validity.
  SDL_FreeSurface(in);
  SDL_FreeSurface(out);
  SDL_UnlockTexture(texture);
  SDL_UnlockTexture(source);
  if (made) return texture;
  SDL_DestroyTexture(texture);
  return nullptr;
}

SDL_Texture* ScaledCopies::by_renderer(SDL_Renderer* renderer, SDL_Texture* source, int w, int h) {
  Uint32 format = 0;
  SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!texture) return nullptr;
  TargetSwitch into(renderer, texture);
  // Unblended, so the source's alpha is written as it stands instead of mixing with the new
  // texture's undefined contents. Tint and opacity are reset because the canvas applies them when
  // it draws the copy. These settings remain on the source.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer, source, nullptr, nullptr);
  return texture;
}

}  // namespace platform

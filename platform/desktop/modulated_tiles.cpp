/*
 * Keeps a tinted copy of a picture's mixed tiles. The constructor turns the tile map into pixel
 * rectangles; with() fills a texture through one lookup table per channel and reuses it while the
 * modulation stays the same. The frame numbers passed in decide when release_unused_since() may
 * drop that texture.
 */
#include "platform/desktop/modulated_tiles.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/desktop/picture_loader.h"

namespace platform {

namespace {

using Scale = std::array<Uint8, 256>;

// Adding 127 rounds to nearest: 3 scaled by 128 gives 511 / 255 = 2, where plain division would
// give 1. A factor of 255 changes nothing.
Scale scale_by(Uint8 factor) {
  Scale scale{};
  for (int v = 0; v < 256; ++v)
    scale[static_cast<std::size_t>(v)] = static_cast<Uint8>((v * factor + 127) / 255);
  return scale;
}

}  // namespace

ModulatedTiles::ModulatedTiles(const std::vector<std::uint8_t>& tiles, int tile_side, int width, int height)
    : width_(width), height_(height) {
  // Rounded up to count a partial last column: width 100 with side 32 gives 4. The map runs row by
  // row, so tile 5 lies at x 32, y 32, and tile 3 at x 96 is cut to 4 pixels wide.
  const int across = (width + tile_side - 1) / tile_side;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i] != tile_mixed) continue;
    const int x = static_cast<int>(i) % across * tile_side, y = static_cast<int>(i) / across * tile_side;
    tiles_.push_back({x, y, std::min(tile_side, width - x), std::min(tile_side, height - y)});
  }
}

ModulatedTiles::~ModulatedTiles() {
  // Must run while the renderer lives, since destroying an SDL renderer frees its textures too.
  if (texture_) SDL_DestroyTexture(texture_);
}

void ModulatedTiles::release_unused_since(long frame) {
  // A texture asked for in `frame` itself stays; once dropped, the next with() makes a new one.
  if (!texture_ || last_asked_ >= frame) return;
  SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

SDL_Texture* ModulatedTiles::with(SDL_Renderer* renderer, SDL_Texture* picture, Modulation modulation,
                                  long frame) {
  last_asked_ = frame;
  if (!texture_) {
    texture_ =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!texture_) return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  } else if (modulation == made_for_) {
    // Only the modulation is compared, so callers must pass the same, unchanged picture each time.
    return texture_;
  }
  void *from = nullptr, *to = nullptr;
  int from_pitch = 0, to_pitch = 0;
  if (SDL_LockTexture(picture, nullptr, &from, &from_pitch) != 0) return nullptr;
  if (SDL_LockTexture(texture_, nullptr, &to, &to_pitch) != 0) {
    SDL_UnlockTexture(picture);
    return nullptr;
  }
  const Scale a = scale_by(modulation.a), r = scale_by(modulation.r), g = scale_by(modulation.g),
              b = scale_by(modulation.b);
  for (const Tile& tile : tiles_) {
    for (int row = tile.y; row < tile.y + tile.h; ++row) {
      const auto* in =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from) + row * from_pitch) + tile.x;
      // The pitch counts bytes but tile.x counts pixels, hence the offset after the cast.
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + row * to_pitch) + tile.x;
      for (int x = 0; x < tile.w; ++x)
        out[x] = Uint32{a[in[x] >> 24]} << 24 | Uint32{r[in[x] >> 16 & 0xff]} << 16 |
                 Uint32{g[in[x] >> 8 & 0xff]} << 8 | b[in[x] & 0xff];
    }
  }
  SDL_UnlockTexture(texture_);
  SDL_UnlockTexture(picture);
  made_for_ = modulation;
  return texture_;
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Tint and opacity multiplied into each colour channel and alpha.
struct Modulation {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool none() const { return (r & g & b & a) == 255; }
  friend bool operator==(Modulation, Modulation) = default;
};

// The partly see-through tiles of a picture with a tint and opacity applied
// in advance. SDL blends such pixels on its quick path; blending them with a
// colour or alpha modulation takes a slow one, several times the cost, and
// a fading puzzle piece is mostly edge.
class ModulatedTiles {
 public:
  // The `tile_mixed` tiles of a `width` x `height` picture.
  ModulatedTiles(const std::vector<std::uint8_t>& tiles, int tile_side, int width, int height);
  ~ModulatedTiles();
  ModulatedTiles(const ModulatedTiles&) = delete;
  ModulatedTiles& operator=(const ModulatedTiles&) = delete;

  // A texture of the picture's size whose mixed tiles show `picture` (a
  // streaming ARGB8888 texture, read where it is locked) modulated as
  // asked (other tiles are undefined); remade only when the modulation
  // changes. Null when no texture can be made.
  SDL_Texture* with(SDL_Renderer* renderer, SDL_Texture* picture, Modulation modulation, long frame);
  // Lets the texture go when it was not asked for since `frame` (a fade is
  // over): it is as large as the picture.
  void release_unused_since(long frame);

 private:
  int width_, height_;
  struct Tile {
    int x, y, w, h;
  };
  std::vector<Tile> tiles_;
  SDL_Texture* texture_ = nullptr;
  Modulation made_for_;
  long last_asked_ = 0;
};

}  // namespace platform

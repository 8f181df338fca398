#pragma once

#include <vector>

#include "art/generator/canvas.h"
#include "art/jigsaw_cut.h"

namespace art::gen {

// A puzzle level's painted picture and its cut into pieces, made once and
// shared by everything drawn from it (the hint, the pieces, the level button).
// The picture's outer edge, where the pieces' outline runs, is drawn on it.
struct LevelArt {
  std::vector<Rgba> picture;  // jigsaw::kPictureWidth per row, row by row
  jigsaw::Cut cut;
  Rgba at(int x, int y) const { return picture[static_cast<std::size_t>(y * jigsaw::kPictureWidth + x)]; }
  // The picture as the solved puzzle shows it: transparent where no piece is.
  Rgba shown(int x, int y) const { return cut.owner_at(x, y) >= 0 ? at(x, y) : Rgba{0, 0, 0, 0}; }
};

// Safe to call from several threads at once; `level` 1 to jigsaw::kLevels.
const LevelArt& level_art(int level, Fonts& fonts);

}  // namespace art::gen

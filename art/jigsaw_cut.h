#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "art/level_homes.h"

// How a puzzle level's picture is cut into its pieces: data only, so the
// picture generator and the tests agree on which piece owns which pixel.
namespace jigsaw {

// The level picture, in pixels, and where the game centres it (design units).
inline constexpr int kPictureWidth = 740;
inline constexpr int kPictureHeight = 752;
inline constexpr int kPictureCentreX = 384;
inline constexpr int kPictureCentreY = 639;

// A pixel of the level picture, counted from its top-left corner, y down.
struct PicturePixel {
  int x, y;
};

// The pixel of the level picture that lies under design point (x, y).
PicturePixel picture_pixel(int design_x, int design_y);

struct Tab {
  int knob_piece;   // the piece the rounded knob belongs to
  int blank_piece;  // the neighbour it is cut out of
  float centre_x, centre_y, radius;
};

// Every pixel of the picture belongs to one piece (0 to kPieces - 1) or to
// none (-1): a pixel belongs to a piece only inside that piece's picture,
// centred on the piece's home (its size from the picture table), so every
// piece picture holds all of its piece.
// Where no piece reaches, the gap is never a narrow slit between pieces.
struct Cut {
  std::vector<std::int8_t> owner;  // row by row, kPictureWidth per row
  std::vector<Tab> tabs;
  int owner_at(int x, int y) const { return owner[static_cast<std::size_t>(y * kPictureWidth + x)]; }
};

// The narrowest gap left between two parts of the picture, in pixels.
inline constexpr int kNarrowestGap = 24;

// Neighbours that share a long enough edge get one rounded tab and blank.
// The same level gives the same cut. `level` 1 to kLevels.
Cut cut_level(int level);

}  // namespace jigsaw

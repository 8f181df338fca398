#pragma once

#include "art/generator/canvas.h"

namespace art::gen {

// Level `level`'s puzzle picture, 740 x 752, drawn with its top-left corner
// at `corner` of the canvas.
void paint_puzzle_scene(Canvas& c, int level, Point corner);

}  // namespace art::gen

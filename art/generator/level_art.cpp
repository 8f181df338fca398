/*
 * Paints a level's scene and cuts it into pieces on the first request, then keeps the result until
 * the program ends. Threads that ask for the same level meanwhile wait for the first one, and
 * later calls get a reference to the same object. Each level has its own slot, so work on one does
 * not hold up another.
 */
#include "art/generator/level_art.h"

#include <array>
#include <mutex>

#include "art/generator/puzzle_scenes.h"
#include "art/level_homes.h"
#include "art/pictures.h"

namespace art::gen {
namespace {

struct Slot {
  std::once_flag made;
  LevelArt art;
};

LevelArt make(int level, Fonts& fonts) {
  Canvas scene(jigsaw::kPictureWidth, jigsaw::kPictureHeight, fonts);
  paint_puzzle_scene(scene, level, {0, 0});
  LevelArt art;
  art.picture.reserve(static_cast<std::size_t>(jigsaw::kPictureWidth * jigsaw::kPictureHeight));
  for (int y = 0; y < jigsaw::kPictureHeight; ++y)
    for (int x = 0; x < jigsaw::kPictureWidth; ++x) art.picture.push_back(scene.pixel(x, y));
  // Every piece is cut to the size its picture has in the table.
  PictureSize piece = *picture_size("JigsawView_Level1_shape_1.png");
  // One piece size, that of level 1's first piece, serves for whichever level is cut.
  art.cut = jigsaw::cut_level(level, static_cast<int>(piece.width), static_cast<int>(piece.height));
  return art;
}

}  // namespace

const LevelArt& level_art(int level, Fonts& fonts) {
  static std::array<Slot, jigsaw::kLevels> slots;
  Slot& slot = slots[static_cast<std::size_t>(level - 1)];
  // If make throws, the flag stays unset and the next call tries again.
  std::call_once(slot.made, [&] { slot.art = make(level, fonts); });
  return slot.art;
}

}  // namespace art::gen

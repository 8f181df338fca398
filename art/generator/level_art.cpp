#include "art/generator/level_art.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "art/generator/puzzle_scenes.h"
#include "art/generator/widgets.h"
#include "art/level_homes.h"

namespace art::gen {
namespace {

struct Slot {
  std::once_flag made;
  LevelArt art;
};

// A dark line along the picture's outer edge with a white rim inside it, so
// the solved picture reads as a shape cut on purpose: pixels by their
// distance, in thirds of a pixel, from the nearest one no piece holds.
constexpr int kInkWidth = 3 * 3, kRimWidth = 7 * 3;

std::vector<int> distance_to_edge(const jigsaw::Cut& cut) {
  const int w = jigsaw::kPictureWidth, h = jigsaw::kPictureHeight;
  std::vector<int> d(cut.owner.size());
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = cut.owner[i] >= 0 ? 1 << 20 : 0;
  auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? 0 : d[static_cast<std::size_t>(y * w + x)];
  };
  // Two chamfer passes: 3 a step across, 4 a step along a diagonal.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int& v = d[static_cast<std::size_t>(y * w + x)];
      v = std::min({v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      int& v = d[static_cast<std::size_t>(y * w + x)];
      v = std::min({v, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
    }
  return d;
}

void draw_outline(LevelArt& art) {
  std::vector<int> d = distance_to_edge(art.cut);
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (d[i] <= kInkWidth)
      art.picture[i] = colour::ink;
    else if (d[i] <= kRimWidth)
      art.picture[i] = colour::white;
  }
}

LevelArt make(int level, Fonts& fonts) {
  Canvas scene(jigsaw::kPictureWidth, jigsaw::kPictureHeight, fonts);
  paint_puzzle_scene(scene, level, {0, 0});
  LevelArt art;
  art.picture.reserve(static_cast<std::size_t>(jigsaw::kPictureWidth * jigsaw::kPictureHeight));
  for (int y = 0; y < jigsaw::kPictureHeight; ++y)
    for (int x = 0; x < jigsaw::kPictureWidth; ++x) art.picture.push_back(scene.pixel(x, y));
  art.cut = jigsaw::cut_level(level);
  draw_outline(art);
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

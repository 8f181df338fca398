#include "art/generator/puzzle_scenes.h"

#include <string>

#include "art/generator/widgets.h"

namespace art::gen {

void paint_puzzle_scene(Canvas& c, int level, Point corner) {
  Rgba sky = lighter(bright(level), 0.3f);
  c.rounded_rect(corner, corner + Point{740, 752}, 30, sky);
  float sun_x = 120.0f + static_cast<float>((level * 97) % 500);
  c.circle(corner + Point{sun_x, 140}, 70, {255, 220, 80, 255});
  c.ellipse(corner + Point{200, 700}, 320, 200, {110, 200, 90, 255});
  c.ellipse(corner + Point{560, 720}, 300, 180, {90, 180, 80, 255});
  int flowers = 3 + level % 5;
  for (int f = 0; f < flowers; ++f) {
    Point at = corner + Point{70.0f + 600.0f * static_cast<float>(f) / static_cast<float>(flowers),
                              610.0f + 25.0f * static_cast<float>(f % 2)};
    c.star(at, 30, 14, 5 + f % 3, static_cast<float>(f) * 20, bright(level + f + 2));
    c.circle(at, 10, colour::yellow);
  }
  caption(c, "Level " + std::to_string(level), corner + Point{370, 376}, 90, 600, colour::yellow);
}

}  // namespace art::gen

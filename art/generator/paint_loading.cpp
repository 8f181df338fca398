/*
 * Draws the pictures of the loading screen, from the landscape to the walking children. The table
 * at the end pairs file name patterns with painters, and the number in a name reaches its painter
 * as n.first, where it picks a variant or an animation frame. The bird and the children move by a
 * sine of the frame number, so their last frame leads back into the first. Shapes are placed at
 * fixed coordinates and later ones cover earlier ones, so the order of the calls matters.
 */
#include <array>
#include <cmath>

#include "art/generator/painters.h"
#include "art/generator/widgets.h"

namespace art::gen {
namespace {

constexpr float kPi = 3.14159265358979f;

void loading_background(Canvas& c, Numbers) {
  c.vertical_gradient({70, 170, 250, 255}, {200, 238, 255, 255});
  c.circle({120, 130}, 70, {255, 230, 90, 255});
  c.circle({120, 130}, 90, {255, 240, 150, 90});
  // Far hills, then the meadow the children walk on (their feet near y 900).
  c.ellipse({150, 840}, 300, 120, {140, 215, 120, 255});
  c.ellipse({620, 830}, 320, 130, {120, 205, 105, 255});
  // Drawn after the hills, so it covers them from y 820 down and only their tops show.
  c.rect({0, 820}, {768, 1024}, colour::grass);
  c.rounded_rect({-40, 880}, {808, 935}, 25, {240, 215, 150, 255});
  // The remainder scatters the flowers over five heights: the first three stand at y 965, 985 and
  // 1005.
  for (int i = 0; i < 18; ++i) {
    Point at{25.0f + i * 43.0f, 965.0f + (i * 37 % 5) * 10.0f};
    c.circle(at, 7, bright(i));
    c.circle(at, 3, colour::white);
  }
}

void cloud(Canvas& c, Numbers n) {
  // Clouds 1, 2 and 3 get a shift of -12, 0 and 12. The second puff moves half as far the other
  // way, which changes the outline.
  float shift = (n.first - 2) * 12.0f;
  Rgba puff{255, 255, 255, 240};
  c.rounded_rect({10, 50}, {150, 84}, 17, puff);
  c.circle({50 + shift, 50}, 30, puff);
  c.circle({92 - shift / 2, 38}, 34, puff);
  c.circle({125, 56}, 24, puff);
}

void tree(Canvas& c, Numbers n) {
  c.rect({74, 160}, {96, 280}, colour::brown);
  Rgba leaves = n.first == 2 ? Rgba{40, 160, 80, 255} : Rgba{70, 185, 70, 255};
  if (n.first == 2) {
    // Each layer starts 55 lower than the one above but is 95 high, so they overlap by 40 and
    // leave no gap. The half width grows from 45 to 63 and 81.
    for (int i = 0; i < 3; ++i) {
      float top = 10.0f + i * 55, half = 45.0f + i * 18;
      std::array layer{Point{85, top}, Point{85 + half, top + 95}, Point{85 - half, top + 95}};
      c.polygon(layer, leaves);
    }
    return;
  }
  for (auto [x, y, r] : {std::array{85.0f, 70.0f, 58.0f}, std::array{45.0f, 120.0f, 42.0f},
                         std::array{125.0f, 120.0f, 42.0f}, std::array{85.0f, 135.0f, 48.0f}}) {
    c.circle({x, y}, r, leaves);
  }
  if (n.first == 3) {
    for (Point p : {Point{60, 80}, Point{110, 100}, Point{80, 140}, Point{125, 135}}) c.circle(p, 8, colour::red);
  }
}

void bird(Canvas& c, Numbers n) {
  // Five frames make one beat: about 0, 38, 24, -24 and -38 degrees. A sixth would equal the
  // first, so the loop has no jump.
  float lift = std::sin(2 * kPi * (n.first - 1) / 5) * 40;  // wing angle of this beat
  Rgba body{60, 80, 200, 255};
  c.ellipse({27, 26}, 17, 10, body);
  c.circle({43, 20}, 8, body);
  std::array beak{Point{50, 17}, Point{57, 21}, Point{50, 24}};
  c.polygon(beak, colour::orange);
  c.circle({45, 18}, 2, colour::white);
  Point shoulder{27, 22};
  // At lift 0 the wing tip is 22 above the shoulder and 6 to its left. At 38 degrees it is about
  // 17 above and 11 to the left. The wing's base stays where it is.
  float a = (-90 - lift) * kPi / 180;
  Point tip = shoulder + Point{std::cos(a) * 8 - 6, std::sin(a) * 22};
  std::array wing{shoulder + Point{-11, 2}, tip, shoulder + Point{11, 2}};
  c.polygon(wing, lighter(body, 0.25f));
}

void title(Canvas& c, Numbers) {
  c.rounded_rect({10, 40}, {550, 230}, 60, {200, 70, 160, 255});
  c.rounded_rect({22, 50}, {538, 218}, 52, colour::orange);
  caption(c, "Quenmarrow", {280, 125}, 80, 480, colour::yellow);
  for (int i = 0; i < 5; ++i) c.star({80.0f + i * 100, 200}, 14, 6, 5, 0, colour::white);
  c.star({40, 40}, 34, 15, 5, 10, colour::yellow);
  c.star({520, 40}, 34, 15, 5, -10, colour::yellow);
}

void loading_sign(Canvas& c, Numbers n) {
  pill_button(c, colour::purple, "");
  caption(c, "Loading", {125, 42}, 40);
  // The frame number is the number of dots, at x 228, 244, 260 and so on.
  for (int i = 0; i < n.first; ++i) c.circle({228.0f + i * 16, 54}, 6, colour::yellow);
}

// A child in one of ten walking poses; `skirt` draws the girl.
void child(Canvas& c, int frame, bool skirt) {
  // Ten frames make one full step. The swing is 0 in frames 1 and 6, where the limbs hang straight
  // down, and about 0.95 in frame 3.
  float swing = std::sin(2 * kPi * (frame - 1) / 10);
  Rgba skin{255, 205, 160, 255};
  Rgba clothes = skirt ? colour::pink : colour::blue;
  Point hip{31, 88};
  for (float side : {1.0f, -1.0f}) {
    // An angle of 90 degrees points straight down. The side flips the sign, so in frame 3 the legs
    // stand at about 114 and 66 degrees. The arm below uses the opposite sign and swings against
    // the leg of its own side.
    float a = (90 + 25 * swing * side) * kPi / 180;
    c.line(hip, hip + Point{std::cos(a) * 44, std::sin(a) * 44}, 9, skirt ? skin : Rgba{60, 60, 120, 255});
    Point shoulder{31 + 16 * side, 46};
    float b = (90 - 30 * swing * side) * kPi / 180;
    c.line(shoulder, shoulder + Point{std::cos(b) * 30, std::sin(b) * 30}, 7, skin);
  }
  // The clothes come after the limbs and cover the point where both legs meet.
  if (skirt) {
    std::array dress{Point{22, 40}, Point{40, 40}, Point{52, 98}, Point{10, 98}};
    c.polygon(dress, clothes);
  } else {
    c.rounded_rect({17, 40}, {45, 92}, 8, clothes);
  }
  c.circle({31, 22}, 16, skin);
  Rgba hair = skirt ? Rgba{160, 80, 30, 255} : Rgba{70, 45, 25, 255};
  c.ellipse({31, 10}, 16, 8, hair);
  if (skirt) {
    c.circle({13, 22}, 7, hair);
    c.circle({49, 22}, 7, hair);
  }
  c.circle({25, 22}, 2.5f, colour::ink);
  c.circle({37, 22}, 2.5f, colour::ink);
  c.line({26, 30}, {36, 30}, 2, colour::red);
}

void boy(Canvas& c, Numbers n) { child(c, n.first, false); }
void girl(Canvas& c, Numbers n) { child(c, n.first, true); }

constexpr std::array kPainters{
    Painter{"Loading_Background.png", loading_background},
    Painter{"Cloud-%d.png", cloud},
    Painter{"Tree-%d.png", tree},
    Painter{"Bird-%d.png", bird},
    Painter{"Loding_Tamberly_Title.png", title},
    Painter{"Loading-%d.png", loading_sign},
    Painter{"boy%d.png", boy},
    Painter{"girl%d.png", girl},
};

}  // namespace

std::span<const Painter> loading_painters() { return kPainters; }

}  // namespace art::gen

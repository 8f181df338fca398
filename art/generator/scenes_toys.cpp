/*
 * Paints a snowman, a kite, an umbrella and a playroom's worth of toys. Each scene starts with its
 * background and builds the subject from back to front, so limbs and supports come before the
 * larger shapes that hide their ends. Repeated parts come from short loops whose index picks both
 * a position and a colour, which ties the loop limits to the array lengths. The theme's main
 * colour goes to the main toy in most scenes.
 */
#include "art/generator/scenes.h"

namespace art::gen::scene {
namespace {

constexpr Rgba kRed{230, 50, 60, 255}, kYellow{255, 215, 50, 255}, kOrange{255, 140, 30, 255};
constexpr Rgba kBlue{60, 140, 240, 255}, kGreen{60, 180, 80, 255}, kWood{150, 95, 50, 255};
constexpr Rgba kGrey{150, 150, 165, 255};

// A toy block with a shape on its face.
void block(const Pen& p, Point min, float size, Rgba colour, int shape) {
  p.rounded(min, min + Point{size, size}, 10, colour);
  Point c = min + Point{size / 2, size / 2};
  Pen mark = p.thin();
  // Shape 0 is a star, 1 a circle and 2 a triangle; with any other value the face stays empty. The
  // marks scale with the block, so at size 100 the circle has a radius of 26.
  if (shape == 0) mark.star(c, size * 0.32f, size * 0.14f, 5, 0, kWhite);
  if (shape == 1) mark.circle(c, size * 0.26f, kWhite);
  if (shape == 2)
    mark.polygon({c + Point{0, -size * 0.3f}, c + Point{size * 0.3f, size * 0.25f},
                  c + Point{-size * 0.3f, size * 0.25f}},
                 kWhite);
}

}  // namespace

void snowman(const Pen& p, const Theme& t) {
  snowfield(p, t, 440);
  pine(p, {90, 560}, 300, {40, 130, 80, 255});
  pine(p, {660, 540}, 260, {50, 150, 90, 255});
  p.line({260, 400}, {130, 320}, 12, kWood);
  p.line({480, 400}, {610, 320}, 12, kWood);
  // The balls go from bottom to top so that each overlaps the one below, by 50 and then by 35. The
  // scarf later covers the upper joint.
  p.circle({370, 590}, 150, kWhite);
  p.circle({370, 380}, 110, kWhite);
  p.circle({370, 220}, 85, kWhite);
  p.rect({290, 120}, {450, 145}, kInk);
  p.rect({315, 30}, {425, 130}, kInk);
  p.plain().rect({315, 100}, {425, 118}, kRed);
  eye(p.thin(), {340, 205}, 14);
  eye(p.thin(), {400, 205}, 14);
  p.polygon({{365, 225}, {375, 240}, {450, 250}}, kOrange);
  p.rounded({280, 285}, {460, 320}, 16, kRed);
  p.rounded({400, 300}, {440, 400}, 14, kRed);
  for (float y : {360.0f, 420.0f, 540.0f, 620.0f}) p.circle({370, y}, 13, kInk);
  for (Point ball : {Point{560, 700}, Point{630, 700}, Point{595, 650}})
    p.circle(ball, 36, {235, 245, 255, 255});
  p.rounded({40, 640}, {200, 670}, 12, kRed);
  p.line({30, 700}, {210, 700}, 10, kWood);
  p.line({60, 670}, {60, 700}, 8, kWood);
  p.line({180, 670}, {180, 700}, 8, kWood);
}

void teddy(const Pen& p, const Theme& t) {
  room(p, t, 540);
  Rgba fur = t.main, light = lighter(t.main, 0.4f);
  for (float s : {-1.0f, 1.0f}) {
    p.ellipse(side_of(370, s, {250, 650}), 80, 60, fur);
    p.plain().circle(side_of(370, s, {240, 655}), 35, light);
    p.ellipse(side_of(370, s, {210, 480}), 60, 90, fur);
  }
  // Follows the arms and feet to cover their inner ends; the head, drawn later, covers the top of
  // this ellipse in turn.
  p.ellipse({370, 520}, 150, 160, fur);
  p.plain().ellipse({370, 550}, 90, 100, light);
  p.thin().rounded({420, 470}, {470, 520}, 6, {120, 200, 255, 255});
  for (float dx : {0.0f, 20.0f}) p.plain().line({425 + dx, 465}, {445 + dx, 525}, 3, kInk);
  Point head{370, 270};
  for (float s : {-1.0f, 1.0f}) {
    p.circle(side_of(370, s, {265, 170}), 50, fur);
    p.plain().circle(side_of(370, s, {265, 170}), 26, light);
  }
  face(p, head, 130, fur, light, kInk);
  p.polygon({{370, 400}, {300, 360}, {300, 440}}, kRed);
  p.polygon({{370, 400}, {440, 360}, {440, 440}}, kRed);
  p.circle({370, 400}, 20, kRed);
  block(p, {560, 570}, 110, kBlue, 0);
  block(p, {50, 600}, 100, kYellow, 1);
}

void ball_and_blocks(const Pen& p, const Theme& t) {
  room(p, t, 470);
  Point ball{240, 520};
  constexpr Rgba kSlices[] = {kRed, kWhite, kYellow, kWhite, kBlue, kWhite};
  p.circle(ball, 170, kWhite);
  for (int i = 0; i < 6; ++i) {
    // Slice i covers 60 degrees, so slice 1 runs from 60 to 120. The arc holds only the rim
    // points, and adding the centre turns it into a wedge.
    std::vector<Point> slice = arc(ball, 170, 170, i * 60.0f, i * 60.0f + 60, 8);
    slice.push_back(ball);
    p.plain().polygon(slice, kSlices[i]);
  }
  // Redraws the rim, because the slices reach the ball's full radius and paint over its edge.
  p.plain().ring(ball, 170, 10, kInk);
  p.circle(ball, 36, kWhite);
  // Holds the theme's colour, which is known only at run time, so it can't be constexpr like the
  // slices.
  const Rgba kBlocks[] = {kRed, kGreen, kBlue, kOrange, t.main, kYellow};
  for (int i = 0; i < 3; ++i) block(p, {430 + i * 100.0f, 600}, 95, kBlocks[i], i);
  // Shifted by 50, half the spacing of the row below, so each block rests across a gap. This row
  // takes colours 3 and 4, after the three of the bottom row.
  for (int i = 0; i < 2; ++i) block(p, {480 + i * 100.0f, 500}, 95, kBlocks[i + 3], i + 1);
  block(p, {530, 400}, 95, kBlocks[5], 0);
  window(p, {60, 60}, {240, 230}, kWhite);
  p.circle({620, 140}, 80, kWhite);
  for (int hour = 0; hour < 12; ++hour) {
    p.plain().circle(around({620, 140}, 62, hour * 30.0f), 6, kInk);
  }
  p.plain().line({620, 140}, {620, 90}, 10, kInk);
  p.plain().line({620, 140}, {660, 160}, 10, kRed);
}

void kite(const Pen& p, const Theme& t) {
  meadow(p, t, 560);
  Point top{420, 60}, left{270, 230}, right{570, 230}, bottom{420, 460}, mid{420, 230};
  p.polygon({top, right, bottom, left}, t.main);
  Pen flat = p.plain();
  flat.polygon({top, mid, left}, lighter(t.main, 0.45f));
  flat.polygon({mid, right, bottom}, lighter(t.main, 0.45f));
  flat.line(top, bottom, 6, kInk);
  flat.line(left, right, 6, kInk);
  // Begins at the kite's bottom corner, so the tail stays attached if that corner moves.
  Point tail[] = {bottom, {380, 530}, {440, 600}, {370, 680}, {420, 760}};
  flat.stroke(tail, 5, kInk);
  constexpr Rgba kBows[] = {kRed, kYellow, kBlue};
  // Skips both ends of the tail, so bows sit on its three inner points; i - 1 maps them to the
  // three colours.
  for (int i = 1; i < 4; ++i) {
    p.thin().polygon({tail[i], tail[i] + Point{-30, -16}, tail[i] + Point{-30, 16}}, kBows[i - 1]);
    p.thin().polygon({tail[i], tail[i] + Point{30, -16}, tail[i] + Point{30, 16}}, kBows[i - 1]);
  }
  flat.line(mid, {90, 700}, 4, kInk);
  tree(p, {100, 720}, 180, kGreen);
  sun(p, {110, 110}, 45);
  cloud(p, {650, 110}, 0.7f);
}

void robot(const Pen& p, const Theme& t) {
  room(p, t, 600);
  for (Point gear : {Point{90, 110}, Point{650, 160}, Point{110, 480}}) {
    p.star(gear, 60, 46, 10, 0, kGrey);
    p.circle(gear, 20, t.top);
  }
  Rgba metal = t.main, dark = lighter(t.main, -0.3f);
  p.rounded({260, 560}, {330, 700}, 14, dark);
  p.rounded({410, 560}, {480, 700}, 14, dark);
  p.line({240, 380}, {150, 520}, 34, dark);
  p.line({500, 380}, {590, 520}, 34, dark);
  p.ring({150, 540}, 26, 14, kGrey);
  p.ring({590, 540}, 26, 14, kGrey);
  p.rounded({220, 330}, {520, 590}, 30, metal);
  p.rounded({280, 380}, {460, 520}, 16, {60, 60, 80, 255});
  constexpr Rgba kLights[] = {kRed, kYellow, kGreen};
  for (int i = 0; i < 3; ++i) p.thin().circle({320 + i * 50.0f, 420}, 16, kLights[i]);
  for (int i = 0; i < 4; ++i) p.plain().rect({305 + i * 35.0f, 470}, {330 + i * 35.0f, 490}, kBlue);
  // Bridges the gap between torso and head: it overlaps the torso's top by 5, and the head, drawn
  // next, covers its upper 5.
  p.rect({345, 300}, {395, 335}, dark);
  p.rounded({250, 120}, {490, 305}, 40, metal);
  p.line({370, 120}, {370, 60}, 10, kInk);
  p.circle({370, 50}, 22, kRed);
  eye(p, {310, 200}, 38);
  eye(p, {430, 200}, 38);
  p.rounded({320, 255}, {420, 280}, 10, kWhite);
}

void umbrella(const Pen& p, const Theme& t) {
  gradient(p, t.top, t.bottom, 0, 600);
  cloud(p, {140, 80}, 1.0f);
  cloud(p, {600, 90}, 0.9f);
  rain(p, {20, 120}, {720, 720}, 60, t.seed);
  // Comes after the rain, whose area reaches down to y = 720, so the drops end at the ground.
  p.plain().rect({0, 600}, {kWidth, kHeight}, t.ground);
  for (Point puddle : {Point{150, 680}, Point{580, 690}}) {
    p.ellipse(puddle, 120, 32, {120, 190, 255, 255});
    p.plain().ring(puddle, 40, 5, kWhite);
  }
  p.line({370, 300}, {370, 560}, 14, kInk);
  // The lower half circle starts at angle 0, the point {370, 560}, exactly where the shaft ends,
  // and curls round to x = 310.
  p.stroke(arc({340, 560}, 30, 30, 0, 180, 8), 12, kInk);
  std::vector<Point> canopy = arc({370, 330}, 290, 220, 180, 360, 30);
  p.polygon(canopy, t.main);
  Pen flat = p.plain();
  for (int i = 0; i < 3; ++i) {
    float a = 180 + 60.0f * i;
    // Lights the middle 20 degrees of each 60-degree panel: 200 to 220, 260 to 280 and 320 to 340.
    // Radii 6 smaller than the canopy's leave its edge visible.
    std::vector<Point> slice = arc({370, 330}, 284, 214, a + 20, a + 40, 6);
    slice.push_back({370, 330});
    flat.polygon(slice, lighter(t.main, 0.45f));
  }
  p.line({370, 110}, {370, 80}, 12, kInk);
  for (float x : {300.0f, 440.0f}) {
    p.rounded({x - 40, 560}, {x + 40, 690}, 16, kYellow);
    // The foot reaches 20 further right than the leg, so both boots point the same way.
    p.rounded({x - 40, 660}, {x + 60, 700}, 16, kYellow);
  }
}

}  // namespace art::gen::scene

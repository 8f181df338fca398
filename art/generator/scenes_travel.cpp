/*
 * Paints five travel pictures, one function each, through the pen it is given, coloured from a
 * theme. Later shapes cover earlier ones, so each function lays its backdrop first and then works
 * forward, and moving a line changes what hides what. Coordinates are fixed canvas units with y
 * growing downward. The theme's seed places whatever is scattered, so the same seed repeats the
 * same layout.
 */
#include "art/generator/scenes.h"

namespace art::gen::scene {
namespace {

constexpr Rgba kRed{230, 60, 60, 255}, kYellow{255, 210, 60, 255}, kOrange{255, 140, 30, 255};
constexpr Rgba kGrey{150, 150, 165, 255}, kLeaf{60, 170, 70, 255};

// Each bird is two strokes that meet 14 below the start point, making a V 44 wide. The scattered
// point is the left wing tip, so a bird placed on the box's right edge reaches 44 past it. A count
// of zero or less draws nothing.
void gulls(const Pen& p, Point min, Point max, int count, float seed) {
  Pen flat = p.plain();
  for (int i = 0; i < count; ++i) {
    Point b = scatter(i, min, max, seed);
    flat.line(b, b + Point{22, 14}, 7, kInk);
    flat.line(b + Point{22, 14}, b + Point{44, 0}, 7, kInk);
  }
}

}  // namespace

void plane(const Pen& p, const Theme& t) {
  meadow(p, t, 620);
  cloud(p, {110, 560}, 0.7f);
  cloud(p, {640, 520}, 0.9f);
  // This wing and the tail come before the fuselage, which then hides their roots. The other wing,
  // at the end of the function, lies over the fuselage and stops at y = 320, just above the
  // portholes, whose tops are at 345 - 18 = 327.
  p.polygon({{330, 360}, {470, 360}, {300, 560}, {220, 560}}, lighter(t.main, -0.2f));
  p.polygon({{120, 340}, {90, 180}, {160, 180}, {230, 340}}, lighter(t.main, -0.2f));
  p.rounded({80, 300}, {640, 420}, 60, kWhite);
  p.plain().rect({100, 380}, {620, 395}, t.main);
  // The sweep runs on to 450 instead of wrapping to 90, which takes the half circle through the
  // right-hand side. It reaches x = 610 + 60 = 670, 30 past the end of the fuselage.
  p.polygon(arc({610, 360}, 60, 60, 270, 450, 12), kWhite);
  window(p.thin(), {585, 320}, {635, 355}, kWhite);
  for (float x = 200; x < 540; x += 70) p.thin().circle({x, 345}, 18, {170, 225, 255, 255});
  p.polygon({{330, 320}, {470, 320}, {330, 180}, {270, 180}}, t.main);
}

void rocket(const Pen& p, const Theme& t) {
  gradient(p, t.top, t.bottom, 0, kHeight);
  sparkles(p, {15, 15}, {kWidth - 15, kHeight - 15}, 80, {255, 240, 150, 255}, t.seed);
  p.circle({110, 660}, 140, {60, 140, 240, 255});
  p.plain().ellipse({80, 620}, 60, 40, kLeaf);
  p.plain().ellipse({170, 700}, 50, 30, kLeaf);
  p.ellipse({610, 630}, 110, 26, kYellow);
  p.circle({610, 630}, 65, {180, 110, 230, 255});
  // The full ring went under the planet; this half of it is painted again on top, with the same
  // centre and radii, so the ring seems to pass behind and in front. Change both together.
  p.polygon(arc({610, 630}, 110, 26, 0, 180, 16), kYellow);
  p.circle({640, 110}, 55, {220, 220, 230, 255});
  p.plain().circle({620, 95}, 12, kGrey);
  p.plain().circle({660, 130}, 9, kGrey);
  p.polygon({{320, 560}, {420, 560}, {440, 700}, {370, 650}, {300, 700}}, kOrange);
  p.plain().polygon({{340, 560}, {400, 560}, {390, 640}, {370, 615}, {350, 640}}, kYellow);
  // Fins and flames come before the body, whose ellipse ends at y = 370 + 230 = 600 and so covers
  // their upper and inner edges.
  for (float s : {-1.0f, 1.0f}) {
    p.polygon({side_of(370, s, {290, 400}), side_of(370, s, {200, 560}), side_of(370, s, {300, 560})}, kRed);
  }
  p.ellipse({370, 370}, 100, 230, t.main);
  p.polygon(arc({370, 300}, 100, 170, 200, 340, 16), kRed);
  p.circle({370, 360}, 50, kGrey);
  p.plain().circle({370, 360}, 36, {120, 200, 255, 255});
  p.plain().circle({355, 345}, 10, kWhite);
  p.rect({355, 540}, {385, 600}, kRed);
}

void ship(const Pen& p, const Theme& t) {
  seaside(p, t, 470);
  gulls(p, {40, 60}, {300, 200}, 3, t.seed);
  // The funnels run down to y = 330 and the cabin drawn later starts at 300, so the last 30 units
  // are hidden and no gap shows.
  for (float x : {300.0f, 440.0f}) {
    p.rect({x, 170}, {x + 70, 330}, kRed);
    p.plain().rect({x, 170}, {x + 70, 200}, kInk);
  }
  p.circle({350, 130}, 30, {235, 235, 245, 255});
  p.circle({390, 90}, 22, {235, 235, 245, 255});
  p.rounded({200, 300}, {580, 400}, 10, kWhite);
  for (float x = 230; x < 560; x += 60) window(p.thin(), {x, 320}, {x + 35, 355}, kWhite);
  p.polygon({{60, 390}, {700, 390}, {610, 560}, {140, 560}}, t.main);
  // The hull narrows downward: at y = 450 its sides are near x = 88 and x = 668, so this stripe
  // just fits. A lower or longer stripe would stick out.
  p.plain().rect({90, 430}, {660, 450}, kWhite);
  for (float x = 180; x < 600; x += 80) p.thin().circle({x, 500}, 18, {170, 225, 255, 255});
  waves(p, 560, 28, lighter(t.ground, 0.35f));
  p.polygon({{650, 180}, {650, 120}, {710, 150}}, kYellow);
  p.line({650, 300}, {650, 120}, 8, kInk);
}

void sailboat(const Pen& p, const Theme& t) {
  seaside(p, t, 440);
  sun(p, {110, 110}, 50);
  p.ellipse({640, 470}, 120, 40, {250, 220, 150, 255});
  p.line({640, 450}, {610, 300}, 16, {160, 110, 60, 255});
  // The middle leaf sits 20 higher than the outer two. Comparing dx with 0 is exact here because
  // the values are literals, not results of arithmetic.
  for (float dx : {-70.0f, 0.0f, 70.0f})
    p.ellipse({610 + dx * 0.7f, dx == 0 ? 270.0f : 290.0f}, 60, 22, kLeaf);
  p.line({330, 520}, {330, 120}, 12, {140, 90, 50, 255});
  p.polygon({{345, 130}, {345, 480}, {560, 480}}, kWhite);
  p.polygon({{315, 170}, {315, 480}, {140, 480}}, t.main);
  // The patch must stay within the sail's slanted edge, which is at about x = 219 when y = 340;
  // the corner at 222 is only just inside.
  p.plain().polygon({{315, 300}, {315, 380}, {250, 380}, {222, 340}}, kWhite);
  p.polygon({{330, 120}, {330, 80}, {390, 100}}, kRed);
  // Drawn after the mast and sails, so the hull covers the foot of the mast, which ends 20 below
  // the deck line.
  p.polygon({{120, 500}, {560, 500}, {490, 590}, {190, 590}}, {160, 90, 50, 255});
  p.plain().rect({150, 530}, {530, 545}, kYellow);
  fish(p, {560, 660}, 40, kOrange, -1);
  fish(p, {120, 690}, 35, kYellow, 1);
}

void balloon(const Pen& p, const Theme& t) {
  meadow(p, t, 600);
  cloud(p, {620, 330}, 0.8f);
  cloud(p, {110, 470}, 0.6f);
  for (Point small : {Point{120, 120}, Point{640, 140}, Point{90, 330}}) {
    p.circle(small, 45, lighter(t.main, small.y > 200 ? -0.1f : 0.2f));
    p.plain().ellipse(small, 18, 42, kYellow);
    p.rect(small + Point{-12, 50}, small + Point{12, 68}, {160, 110, 60, 255});
  }
  Point top{370, 280};
  p.line({300, 460}, {335, 560}, 6, kInk);
  p.line({440, 460}, {405, 560}, 6, kInk);
  p.rounded({320, 550}, {420, 630}, 12, {170, 110, 60, 255});
  p.plain().rect({320, 575}, {420, 585}, {130, 80, 40, 255});
  p.polygon({{200, 380}, {540, 380}, {420, 500}, {320, 500}}, t.main);
  p.circle(top, 210, t.main);
  Pen flat = p.plain();
  constexpr Rgba kStripes[] = {{255, 230, 80, 255}, {255, 255, 255, 255}, {80, 170, 255, 255}};
  // Nested ellipses make the bands: each stripe is 30 wider per side than the fill that follows
  // it. The half-widths go 170, 140, 110, 80, 50, and the last has no inner fill. A fourth stripe
  // would need a smaller step, as 170 - 180 is negative.
  for (int i = 0; i < 3; ++i) {
    flat.ellipse(top, 170 - 60 * i, 205 - 10 * i, kStripes[i]);
    if (i < 2) flat.ellipse(top, 140 - 60 * i, 205 - 10 * i, i == 0 ? t.main : lighter(t.main, 0.3f));
  }
  gulls(p, {50, 300}, {200, 420}, 2, t.seed);
}

}  // namespace art::gen::scene

/*
 * Paints eight scenes, from a house to a rainbow. Every scene takes a pen and a theme, fills the
 * background first and then lays shapes over it at fixed coordinates. A later call covers an
 * earlier one, so the order of the statements is the depth order and moving a line can hide or
 * expose a shape. Coordinates grow rightwards and downwards. The theme supplies colours and, for
 * scattered details, the seed; nothing is kept between calls.
 */
#include "art/generator/scenes.h"

namespace art::gen::scene {
namespace {

constexpr Rgba kRed{230, 60, 60, 255}, kYellow{255, 210, 60, 255}, kOrange{255, 140, 30, 255};
constexpr Rgba kGrey{150, 150, 165, 255}, kLeaf{60, 170, 70, 255}, kWood{150, 95, 50, 255};

// A corner radius of half the width turns the top into a half circle, and the rectangle then
// squares off the bottom corners. For the house door, 100 by 140, the radius is 50 and the
// rectangle starts at y = 550. The height must be at least the width, or the rectangle reaches
// into the arch.
void door(const Pen& p, Point min, Point max, Rgba colour) {
  p.rounded(min, max, (max.x - min.x) / 2, colour);
  p.plain().rect({min.x, (min.y + max.y) / 2}, max, colour);
  p.thin().circle({max.x - 18, (min.y + max.y) / 2 + 20}, 8, kYellow);
}

// The pole is 70 long, so callers place its top 60 above a roof tip to make it overlap the roof by
// 10: the castle's towers peak at y = 70 and their flags start at y = 10.
void flag(const Pen& p, Point pole_top, Rgba colour) {
  p.line(pole_top, pole_top + Point{0, 70}, 6, kInk);
  p.polygon({pole_top, pole_top + Point{55, 15}, pole_top + Point{0, 30}}, colour);
}

}  // namespace

void house(const Pen& p, const Theme& t) {
  meadow(p, t, 460);
  sun(p, {90, 90}, 48);
  tree(p, {640, 560}, 230, kLeaf);
  p.rect({450, 110}, {510, 230}, {180, 90, 70, 255});
  p.circle({490, 80}, 24, {235, 235, 245, 255});
  p.circle({520, 45}, 18, {235, 235, 245, 255});
  p.rect({150, 320}, {550, 620}, t.main);
  // The roof follows the walls because its base lies 10 below their top edge and has to cover it.
  p.polygon({{110, 330}, {350, 130}, {590, 330}}, kRed);
  window(p, {185, 370}, {300, 470}, kWhite);
  window(p, {400, 370}, {515, 470}, kWhite);
  window(p.thin(), {310, 230}, {390, 300}, kWhite);
  door(p, {300, 480}, {400, 620}, kWood);
  p.polygon({{310, 625}, {390, 625}, {430, kHeight}, {270, kHeight}}, {230, 200, 160, 255});
}

void castle(const Pen& p, const Theme& t) {
  meadow(p, t, 520);
  Rgba stone = t.main, dark = lighter(t.main, -0.2f);
  p.rect({180, 300}, {560, 640}, stone);
  // Gives six merlons, 36 wide with gaps of 28, the last ending at x = 536. Their feet sink 5 into
  // the wall.
  for (float x = 180; x < 560; x += 64) p.rect({x, 270}, {x + 36, 305}, stone);
  for (float x : {60.0f, 560.0f}) {
    p.rect({x, 220}, {x + 120, 640}, dark);
    p.polygon({{x - 20, 225}, {x + 60, 70}, {x + 140, 225}}, {90, 110, 230, 255});
    flag(p, {x + 60, 10}, kYellow);
    window(p.thin(), {x + 35, 300}, {x + 85, 380}, kWhite);
  }
  p.polygon({{280, 305}, {370, 170}, {460, 305}}, kRed);
  flag(p, {370, 110}, {255, 100, 170, 255});
  door(p, {300, 470}, {440, 640}, kWood);
  for (float y = 490; y < 640; y += 40) p.plain().rect({300, y}, {440, y + 5}, lighter(kWood, -0.3f));
  window(p.thin(), {230, 360}, {290, 430}, kWhite);
  window(p.thin(), {450, 360}, {510, 430}, kWhite);
  p.rect({-10, 650}, {kWidth + 10, 690}, {80, 160, 240, 255});
}

void lighthouse(const Pen& p, const Theme& t) {
  seaside(p, t, 480);
  p.blob({{{220, 700}, 120}, {{380, 680}, 140}, {{530, 710}, 110}}, kGrey);
  dots(p.plain(), {130, 620}, {620, 740}, 14, 16, lighter(kGrey, -0.2f), t.seed);
  // The beams come before the tower and lamp room, which then cover the narrow ends.
  for (float s : {-1.0f, 1.0f}) {
    p.plain().polygon({side_of(370, s, {320, 150}), side_of(370, s, {20, 60}), side_of(370, s, {20, 260})},
                      with_alpha(kYellow, 110));
  }
  p.polygon({{290, 600}, {450, 600}, {420, 200}, {320, 200}}, kWhite);
  Pen flat = p.plain();
  for (float y : {260.0f, 400.0f, 540.0f}) {
    // The tower narrows by 30 on each side over a height of 400, hence 0.075. The band at y = 260
    // gets insets of 25.5 at its top and 21 at its bottom, so its ends follow the tower's edges.
    // New tower corners need a new factor.
    float inset = (600 - y) * 0.075f, inset2 = (600 - (y + 60)) * 0.075f;
    flat.polygon({{290 + inset2, y + 60}, {450 - inset2, y + 60}, {450 - inset, y}, {290 + inset, y}},
                 t.main);
  }
  p.rect({305, 110}, {435, 205}, kYellow);
  p.plain().rect({360, 110}, {380, 205}, kInk);
  p.polygon(arc({370, 110}, 80, 70, 180, 360, 16), t.main);
  p.rect({280, 195}, {460, 215}, kInk);
  door(p, {340, 520}, {400, 600}, kWood);
  p.polygon({{560, 560}, {690, 560}, {670, 600}, {580, 600}}, kOrange);
  p.line({625, 560}, {625, 470}, 6, kInk);
  p.polygon({{630, 475}, {630, 550}, {680, 550}}, kWhite);
}

void barn(const Pen& p, const Theme& t) {
  meadow(p, t, 470);
  fence(p, 500, kWhite);
  p.rect({520, 200}, {660, 600}, {140, 170, 200, 255});
  p.polygon(arc({590, 200}, 70, 70, 180, 360, 16), kGrey);
  p.polygon({{80, 330}, {170, 200}, {370, 120}, {570, 200}, {660, 330}, {660, 640}, {80, 640}}, t.main);
  // The points form one closed loop: the first five repeat the roofline from left to right, and
  // the last five come back from right to left, 10 to 30 lower.
  p.polygon({{80, 330},
             {170, 200},
             {370, 120},
             {570, 200},
             {660, 330},
             {640, 340},
             {560, 225},
             {370, 150},
             {180, 225},
             {100, 340}},
            kWhite);
  p.rect({290, 230}, {450, 320}, kWhite);
  p.rect({305, 245}, {435, 305}, {250, 220, 120, 255});
  p.rect({250, 420}, {490, 640}, kWhite);
  // Inset by 14 at the left, top and right only, so the white frame has no sill.
  p.plain().rect({264, 434}, {476, 640}, lighter(t.main, -0.2f));
  p.plain().line({264, 434}, {476, 640}, 14, kWhite);
  p.plain().line({476, 434}, {264, 640}, 14, kWhite);
  for (Point bale : {Point{120, 680}, Point{620, 690}}) {
    p.rounded(bale + Point{-70, -40}, bale + Point{70, 40}, 16, {240, 200, 90, 255});
  }
}

void tent(const Pen& p, const Theme& t) {
  night_sky(p, t, 480);
  pine(p, {80, 560}, 360, {30, 110, 70, 255});
  pine(p, {680, 540}, 300, {40, 130, 80, 255});
  p.polygon({{110, 600}, {330, 200}, {550, 600}}, t.main);
  p.polygon({{330, 200}, {250, 600}, {410, 600}}, lighter(t.main, -0.3f));
  p.plain().polygon({{330, 330}, {285, 600}, {375, 600}}, {255, 220, 120, 255});
  p.line({330, 200}, {330, 150}, 8, kInk);
  p.line({560, 700}, {660, 650}, 22, kWood);
  p.line({560, 650}, {660, 700}, 22, kWood);
  p.polygon({{560, 660}, {585, 560}, {610, 610}, {630, 540}, {660, 660}}, kOrange);
  p.plain().polygon({{580, 660}, {600, 610}, {615, 630}, {630, 600}, {645, 660}}, kYellow);
  dots(p.plain(), {150, 500}, {700, 620}, 10, 6, {255, 250, 150, 255}, t.seed);
  p.line({100, 600}, {100, 625}, 6, kInk);
  p.rounded({70, 625}, {130, 700}, 14, kYellow);
  p.plain().rounded({85, 640}, {115, 685}, 10, {255, 250, 200, 255});
}

void whale(const Pen& p, const Theme& t) {
  seaside(p, t, 260);
  Rgba spout{200, 235, 255, 255};
  for (float dx : {-60.0f, 0.0f, 60.0f}) p.line({330, 270}, {330 + dx, 150}, 18, spout);
  dots(p.thin(), {240, 80}, {420, 170}, 6, 14, spout, t.seed);
  p.polygon({{560, 470}, {700, 330}, {720, 420}, {660, 470}, {720, 520}, {700, 600}}, t.main);
  p.ellipse({360, 470}, 260, 170, t.main);
  p.plain().ellipse({330, 560}, 200, 70, lighter(t.main, 0.45f));
  eye(p, {210, 430}, 30);
  p.plain().line({140, 520}, {230, 540}, 9, kInk);
  p.ellipse({380, 570}, 70, 28, lighter(t.main, -0.2f));
  fish(p, {110, 680}, 36, kYellow, 1);
  fish(p, {620, 690}, 40, {255, 100, 150, 255}, -1);
}

void planets(const Pen& p, const Theme& t) {
  gradient(p, t.top, t.bottom, 0, kHeight);
  sparkles(p, {10, 10}, {kWidth - 10, kHeight - 10}, 80, {255, 240, 160, 255}, t.seed);
  Point big{370, 380};
  // A ring around a planet needs this order: the whole ring, its painted-over middle, the planet,
  // and finally the lower half of the ring again.
  p.ellipse(big, 300, 60, kYellow);
  p.plain().ellipse(big, 250, 36, t.top);
  p.circle(big, 180, t.main);
  for (float dy : {-90.0f, 80.0f})
    p.plain().rect({220, big.y + dy - 14}, {520, big.y + dy + 14}, lighter(t.main, 0.25f));
  // The ring's near half passes in front of the planet.
  p.plain().polygon(arc(big, 300, 60, 0, 180, 24), kYellow);
  p.plain().polygon(arc(big, 250, 36, 0, 180, 24), t.main);
  // The radii differ from the yellow band's 300 and 250 by 3, half the stroke width, so the
  // outlines run along its edges.
  p.plain().stroke(arc(big, 303, 63, 0, 180, 24), 6, kInk);
  p.plain().stroke(arc(big, 247, 33, 0, 180, 24), 6, kInk);
  p.circle({110, 110}, 70, {80, 160, 255, 255});
  p.plain().ellipse({90, 100}, 30, 20, kLeaf);
  p.circle({640, 640}, 60, {240, 90, 80, 255});
  p.circle({620, 120}, 45, {220, 220, 230, 255});
  p.plain().circle({605, 110}, 10, kGrey);
  p.circle({90, 340}, 45, {170, 110, 230, 255});
  p.circle({650, 290}, 40, {90, 200, 120, 255});
  p.plain().ring({650, 290}, 22, 6, lighter({90, 200, 120, 255}, -0.2f));
  p.star({470, 660}, 34, 15, 5, 10, kYellow);
  p.circle({540, 715}, 22, kGrey);
  p.ellipse({370, 90}, 90, 26, kGrey);
  p.polygon(arc({370, 80}, 45, 45, 180, 360, 12), {150, 230, 255, 255});
  for (float dx : {-50.0f, 0.0f, 50.0f}) p.plain().circle({370 + dx, 95}, 7, kYellow);
  p.line({60, 690}, {220, 600}, 10, with_alpha(kWhite, 160));
  p.star({230, 595}, 30, 14, 5, 0, kYellow);
}

void rainbow(const Pen& p, const Theme& t) {
  gradient(p, t.top, t.bottom, 0, 560);
  constexpr Rgba kBands[] = {{235, 60, 60, 255}, {255, 140, 30, 255}, {255, 215, 50, 255},
                             {70, 190, 80, 255}, {60, 140, 240, 255}, {130, 80, 220, 255}};
  float r = 340;
  for (Rgba band : kBands) {
    // The radius shrinks by the ring width each time, so the bands touch without gaps: 340, 306,
    // 272 and so on down to 170.
    p.plain().ring({370, 600}, r, 34, band);
    r -= 34;
  }
  sun(p, {370, 130}, 40);
  cloud(p, {110, 120}, 0.7f);
  cloud(p, {630, 150}, 0.6f);
  // Must follow the rings, which are full circles, to hide their lower parts. It starts 20 above
  // the end of the sky gradient, so no gap opens between them.
  meadow_ground(p, t, 540);
  cloud(p, {70, 540}, 1.0f);
  cloud(p, {670, 540}, 1.0f);
}

}  // namespace art::gen::scene

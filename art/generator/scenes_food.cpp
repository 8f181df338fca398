/*
 * Paints the food and flower scenes as stacks of shapes, from backdrop to foreground. A scene
 * first calls a shared backdrop, which fills the picture, and then adds its subject at fixed
 * coordinates, so moving a call changes what hides what. The theme's seed varies the scattered
 * fruit, sprinkles and dots, while the main layout stays put.
 */
#include "art/generator/scenes.h"

namespace art::gen::scene {
namespace {

constexpr Rgba kRed{230, 50, 60, 255}, kYellow{255, 215, 50, 255}, kOrange{255, 140, 30, 255};
constexpr Rgba kLeaf{60, 170, 70, 255}, kWood{150, 95, 50, 255}, kPink{255, 150, 190, 255};

// `at` is the centre of the fruit, and the stalk rises to 1.35 r above it. Stalk and leaf take the
// thin outline even when the caller's pen is thicker.
void apple(const Pen& p, Point at, float r, Rgba skin) {
  p.circle(at, r, skin);
  p.plain().circle(at + Point{-r * 0.35f, -r * 0.35f}, r * 0.2f, with_alpha(kWhite, 160));
  p.thin().line(at + Point{0, -r}, at + Point{r * 0.1f, -r * 1.35f}, r * 0.15f, kWood);
  p.thin().ellipse(at + Point{r * 0.4f, -r * 1.15f}, r * 0.3f, r * 0.15f, kLeaf);
}

// A row of tablecloth squares between two heights.
void checks(const Pen& p, float top, float bottom, Rgba colour) {
  Pen flat = p.plain();
  for (float y = top; y < bottom; y += 50) {
    // Odd rows start 50 further right, which makes the chequer: from top = 480, the row at 480
    // starts at x = 0 and the row at 530 at x = 50. The gaps are left unpainted, so the cloth's
    // base colour must be down already.
    for (float x = static_cast<int>((y - top) / 50) % 2 == 0 ? 0.0f : 50.0f; x < kWidth; x += 100) {
      flat.rect({x, y}, {x + 50, y + 50}, colour);
    }
  }
}

}  // namespace

void apple_tree(const Pen& p, const Theme& t) {
  meadow(p, t, 480);
  p.polygon({{320, 660}, {340, 380}, {400, 380}, {420, 660}, {470, 700}, {270, 700}}, kWood);
  // Comes after the trunk, whose top at y = 380 disappears behind the lowest disc.
  p.blob({{{370, 260}, 190},
          {{200, 330}, 130},
          {{540, 330}, 130},
          {{270, 170}, 120},
          {{480, 170}, 120},
          {{370, 390}, 120}},
         kLeaf);
  for (int i = 0; i < 15; ++i) apple(p.thin(), scatter(i, {140, 130}, {600, 430}, t.seed), 26, t.main);
  p.polygon({{520, 620}, {680, 620}, {660, 720}, {540, 720}}, {200, 150, 80, 255});
  // These apples have radius 30 and centres at y = 600, so they reach 10 below the basket's rim
  // and lie in front of it.
  for (float dx : {-40.0f, 0.0f, 40.0f}) apple(p.thin(), {600 + dx, 600}, 30, t.main);
  apple(p.thin(), {150, 680}, 30, t.main);
}

void fruit_bowl(const Pen& p, const Theme& t) {
  room(p, t, 420);
  p.plain().rect({0, 480}, {kWidth, kHeight}, kWhite);
  checks(p, 480, kHeight, lighter(t.main, 0.2f));
  p.rect({-10, 470}, {kWidth + 10, 490}, lighter(t.main, -0.2f));
  p.ellipse({370, 690}, 170, 26, lighter(t.main, -0.3f));
  std::vector<Point> banana = arc({370, 60}, 250, 250, 25, 155, 16);
  // The second arc runs back from 155 to 25 degrees, so the joined points form a closed crescent,
  // 70 thick in the middle.
  for (Point q : arc({370, 30}, 230, 210, 155, 25, 16)) banana.push_back(q);
  p.polygon(banana, kYellow);
  p.circle(banana.front(), 12, kWood);
  // With 16 steps the first arc has 17 points, so index 16 is its left end. Changing the step
  // count means changing this index.
  p.circle(banana[16], 12, kWood);
  for (Point g : {Point{170, 330}, Point{215, 330}, Point{190, 290}, Point{150, 380}, Point{195, 375}}) {
    p.circle(g, 32, {150, 80, 190, 255});
  }
  p.circle({470, 350}, 80, kOrange);
  dots(p.plain(), {420, 310}, {520, 400}, 6, 4, lighter(kOrange, -0.2f), t.seed);
  apple(p, {310, 370}, 78, kRed);
  p.blob({{{595, 395}, 58}, {{595, 325}, 40}}, {160, 210, 60, 255});
  p.thin().line({595, 285}, {605, 255}, 8, kWood);
  Rgba china{80, 160, 240, 255};
  // Angles 0 to 180 give the lower half of the ellipse, and the polygon's closing edge becomes the
  // flat rim at y = 420. It must follow the fruit to hide the parts inside the bowl.
  p.polygon(arc({370, 420}, 260, 240, 0, 180, 28), china);
  p.plain().rect({112, 440}, {628, 462}, lighter(china, 0.4f));
  dots(p.plain(), {190, 490}, {550, 580}, 9, 16, kWhite, t.seed);
}

void ice_cream(const Pen& p, const Theme& t) {
  seaside(p, t, 440);
  // Angles 180 to 360 trace the upper half, so the sand rises to y = 900 - 330 = 570 in the
  // middle.
  p.plain().polygon(arc({370, 900}, 620, 330, 180, 360, 30), {250, 225, 160, 255});
  p.line({620, 720}, {620, 200}, 10, kWood);
  p.polygon(arc({620, 220}, 130, 80, 180, 360, 20), {255, 100, 120, 255});
  p.plain().polygon({{620, 140}, {560, 220}, {680, 220}}, kWhite);
  p.polygon({{230, 420}, {510, 420}, {370, 740}}, {230, 170, 90, 255});
  Pen flat = p.plain();
  for (float k = 0; k < 5; ++k) {
    flat.line({250 + k * 60, 430}, {390 + k * 25, 700 - k * 50}, 6, lighter({230, 170, 90, 255}, -0.3f));
  }
  // The two lower scoops reach y = 445, past the cone's edge at 420, and so must be drawn after
  // it.
  p.circle({290, 350}, 95, t.main);
  p.circle({460, 350}, 95, {140, 90, 60, 255});
  p.circle({370, 220}, 105, kPink);
  for (int i = 0; i < 14; ++i) {
    Point s = scatter(i, {280, 150}, {470, 300}, t.seed);
    flat.line(s, s + Point{12, 6}, 7, i % 2 ? kYellow : Rgba{80, 160, 255, 255});
  }
  p.circle({380, 100}, 30, kRed);
  p.thin().line({380, 72}, {400, 40}, 6, kWood);
}

void cake(const Pen& p, const Theme& t) {
  room(p, t, 560);
  Pen flat = p.plain();
  constexpr Rgba kFlags[] = {kYellow, kPink, {80, 160, 255, 255}, kLeaf};
  for (int i = 0; i < 9; ++i) {
    float x = -20 + i * 90.0f;
    flat.line({x, 40}, {x + 90, 60}, 4, kInk);
    p.thin().polygon({{x + 10, 45}, {x + 60, 55}, {x + 30, 110}}, kFlags[i % 4]);
  }
  for (Point b : {Point{80, 220}, Point{660, 250}}) {
    p.line(b + Point{0, 60}, b + Point{10, 330}, 4, kInk);
    // The balloon covers the upper end of its string, and the x test picks red for the left one
    // and blue for the right.
    p.ellipse(b, 50, 62, b.x < 300 ? kRed : Rgba{80, 160, 255, 255});
  }
  p.ellipse({370, 650}, 280, 50, kWhite);
  p.rounded({140, 450}, {600, 640}, 20, t.main);
  p.rounded({200, 300}, {540, 460}, 20, lighter(t.main, 0.4f));
  // This icing hides the joint where the upper tier overlaps the lower one by 10.
  for (float x = 210; x < 540; x += 55) flat.circle({x + 10, 460}, 24, kWhite);
  for (float x = 150; x < 600; x += 55) flat.circle({x + 12, 640}, 22, kWhite);
  dots(p.thin(), {170, 500}, {570, 600}, 8, 12, kRed, t.seed);
  for (float x : {270.0f, 370.0f, 470.0f}) {
    p.rect({x - 12, 210}, {x + 12, 300}, kYellow);
    p.ellipse({x, 185}, 14, 24, kOrange);
  }
}

void flower_garden(const Pen& p, const Theme& t) {
  meadow(p, t, 420);
  constexpr Rgba kPetals[] = {{255, 90, 120, 255},
                              {255, 215, 50, 255},
                              {170, 110, 255, 255},
                              {255, 140, 30, 255},
                              {80, 160, 255, 255}};
  for (int i = 0; i < 5; ++i) {
    Point head{80 + i * 145.0f, 220.0f + (i % 2) * 150};
    // Runs 10 past the bottom edge so that the stem's round end stays out of the picture.
    p.line(head, {head.x, kHeight + 10}, 16, kLeaf);
    p.ellipse(head + Point{-40, 230}, 40, 18, kLeaf);
    Disc petals[6];
    for (int k = 0; k < 6; ++k) {
      // Neighbouring petal centres are 60 apart with radius 40, so the petals overlap, and blob
      // gives them one shared outline.
      petals[k] = {around(head, 60, k * 60.0f), 40};
    }
    p.blob(petals, kPetals[i]);
    // The second flower has yellow petals, so its heart is orange to stand out.
    p.circle(head, 36, i == 1 ? kOrange : kYellow);
  }
  p.ellipse({600, 110}, 26, 18, kYellow);
  p.plain().rect({592, 93}, {602, 127}, kInk);
  p.thin().ellipse({595, 80}, 16, 12, with_alpha(kWhite, 220));
}

}  // namespace art::gen::scene

/*
 * Paints seven animal pictures, one function each, in the theme's colours over a backdrop drawn
 * first. Limbs, ears and wings that should look attached are mostly drawn before the body or head
 * that covers their joins, while eyes, beaks and markings follow it, so the order of calls is part
 * of each picture. Paired features come from a loop over -1 and 1 that mirrors a point about the
 * animal's middle line, x = 370 in these scenes. Scattered details depend on the theme's seed.
 */
#include "art/generator/scenes.h"

namespace art::gen::scene {
namespace {

constexpr Rgba kOrange{255, 140, 30, 255}, kYellow{255, 210, 60, 255}, kCream{255, 240, 215, 255};
constexpr Rgba kLeaf{60, 170, 70, 255}, kBark{130, 85, 45, 255};

// Call this before drawing the head, which then covers the inner part of each ear. The ear centres
// lie about 1.06 r from the head's centre, just outside its edge. For a head at {370, 330} with r
// = 140 they are at x = 265 and 475, y = 225, with radius 44.8.
void round_ears(const Pen& p, Point head, float r, Rgba outer, Rgba inner) {
  for (float s : {-1.0f, 1.0f}) {
    Point ear = side_of(head.x, s, head + Point{-r * 0.75f, -r * 0.75f});
    p.circle(ear, r * 0.32f, outer);
    p.plain().circle(ear, r * 0.18f, inner);
  }
}

}  // namespace

void lion(const Pen& p, const Theme& t) {
  meadow(p, t, 450);
  sun(p, {620, 100}, 50);
  p.rect({40, 300}, {70, 470}, kBark);
  p.ellipse({55, 290}, 120, 40, kLeaf);
  p.ellipse({370, 600}, 170, 110, t.main);
  p.line({520, 640}, {640, 560}, 18, t.main);
  p.circle({650, 550}, 26, kBark);
  Point head{370, 330};
  constexpr int kTufts = 14;
  Disc mane[kTufts];
  // The tufts are about 26 degrees apart, so neighbouring centres are some 76 units from each
  // other and discs of radius 66 overlap without gaps. They reach inward to 170 - 66 = 104, and
  // the face of radius 140 hides the hole that remains. Fewer or smaller tufts can break the ring.
  for (int i = 0; i < kTufts; ++i) {
    mane[i] = {around(head, 170, i * 360.0f / kTufts), 66};
  }
  // Comes after the body so that the mane hangs over it, and before the ears and face, which would
  // otherwise be buried.
  p.blob(mane, lighter(t.main, -0.4f));
  round_ears(p, head, 140, t.main, kCream);
  face(p, head, 140, t.main, kCream, {120, 70, 50, 255});
  p.ellipse({300, 700}, 50, 28, t.main);
  p.ellipse({440, 700}, 50, 28, t.main);
}

void elephant(const Pen& p, const Theme& t) {
  meadow(p, t, 470);
  sun(p, {640, 90}, 45);
  p.ellipse({370, 600}, 220, 120, t.main);
  for (float x : {220.0f, 320.0f, 420.0f, 520.0f}) p.rounded({x - 35, 620}, {x + 35, 720}, 18, t.main);
  // Each ear reaches 130 from its centre, to x = 330 on the left, while the head starts at 240;
  // the head drawn next covers that overlap.
  for (float s : {-1.0f, 1.0f}) {
    p.ellipse(side_of(370, s, {200, 320}), 130, 150, t.main);
    p.plain().ellipse(side_of(370, s, {210, 320}), 90, 110, {250, 170, 190, 255});
  }
  p.ellipse({370, 310}, 130, 150, t.main);
  // The two strokes share the point {370, 530}, which forms the bend of the trunk, and the second
  // is thinner so that the trunk tapers. Move the shared point in both lines.
  p.line({370, 400}, {370, 530}, 64, t.main);
  p.line({370, 530}, {450, 590}, 56, t.main);
  p.polygon({{320, 420}, {280, 480}, {300, 420}}, kCream);
  p.polygon({{420, 420}, {460, 480}, {440, 420}}, kCream);
  eye(p, {320, 280}, 28);
  eye(p, {420, 280}, 28);
  dots(p.thin(), {450, 470}, {700, 620}, 8, 14, {120, 200, 255, 255}, t.seed);
}

void giraffe(const Pen& p, const Theme& t) {
  meadow(p, t, 500);
  tree(p, {630, 620}, 330, kLeaf);
  // The legs start at the body's centre height, and the body drawn next hides their upper part.
  for (float x : {200.0f, 260.0f, 360.0f, 420.0f}) p.line({x, 560}, {x, 715}, 30, t.main);
  p.ellipse({310, 560}, 170, 90, t.main);
  p.line({170, 560}, {110, 640}, 12, t.main);
  p.polygon({{370, 530}, {440, 140}, {520, 160}, {460, 540}}, t.main);
  // The horns end at y = 110, inside the head's ellipse, whose top is at 80, so the head drawn
  // afterwards covers their lower ends.
  for (float x : {455.0f, 500.0f}) {
    p.line({x, 110}, {x + 5, 50}, 12, t.main);
    p.circle({x + 5, 45}, 16, kBark);
  }
  p.ellipse({420, 110}, 28, 16, t.main);
  p.ellipse({500, 130}, 75, 50, t.main);
  p.plain().ellipse({560, 145}, 30, 26, lighter(t.main, 0.3f));
  eye(p.thin(), {495, 110}, 18);
  Pen flat = p.plain();
  // The corners of this box lie inside the body's ellipse: the worst gives (130 / 170)² + (50 /
  // 90)², about 0.89, which is below 1. Widening the box could put spots on the grass.
  for (int i = 0; i < 10; ++i) flat.circle(scatter(i, {180, 520}, {440, 610}, t.seed), 18, kBark);
  // The neck leans, so each spot moves left by 0.22 for every unit down: y = 220 gives x = 465 and
  // y = 500 gives about 403.
  for (float y = 220; y < 520; y += 70) flat.circle({465 - (y - 220) * 0.22f, y}, 18, kBark);
}

void bear(const Pen& p, const Theme& t) {
  meadow(p, t, 420);
  pine(p, {90, 500}, 330, {40, 130, 70, 255});
  pine(p, {650, 480}, 300, {50, 150, 80, 255});
  p.ellipse({370, 560}, 170, 170, t.main);
  p.plain().ellipse({370, 590}, 110, 120, lighter(t.main, 0.35f));
  p.ellipse({290, 710}, 60, 34, t.main);
  p.ellipse({450, 710}, 60, 34, t.main);
  p.rounded({310, 540}, {430, 650}, 30, {255, 190, 60, 255});
  p.rect({300, 520}, {440, 555}, {230, 150, 40, 255});
  // The paws go over the pot and just touch its sides, since 260 + 50 = 310 and 480 - 50 = 430.
  // Resizing the pot means moving them as well.
  p.ellipse({260, 560}, 50, 40, t.main);
  p.ellipse({480, 560}, 50, 40, t.main);
  Point head{370, 300};
  round_ears(p, head, 130, t.main, lighter(t.main, 0.35f));
  face(p, head, 130, t.main, lighter(t.main, 0.35f), {70, 40, 30, 255});
  for (int i = 0; i < 3; ++i) {
    Point b = scatter(i, {80, 100}, {660, 250}, t.seed);
    // Wings first, then the body over their lower edge, then the dark stripe. The bees come last
    // in the scene, so one may fly in front of the bear.
    p.thin().ellipse(b + Point{0, -18}, 14, 12, with_alpha(kCream, 230));
    p.thin().ellipse(b, 22, 16, kYellow);
    p.plain().rect(b + Point{-4, -16}, b + Point{4, 16}, kInk);
  }
}

void frog(const Pen& p, const Theme& t) {
  Rgba water{60, 150, 220, 255};
  gradient(p, t.top, t.bottom, 0, 300);
  cloud(p, {560, 100}, 0.8f);
  // The water starts 20 above the end of the sky gradient and is painted over it, so no unpainted
  // seam can show between them.
  gradient(p, lighter(water, 0.2f), water, 280, kHeight);
  for (int i = 0; i < 12; ++i)
    p.plain().ring(scatter(i, {0, 320}, {kWidth, kHeight}, t.seed + 0.3f), 30, 6, lighter(water, 0.4f));
  for (int i = 0; i < 6; ++i) {
    Point pad = scatter(i, {60, 320}, {680, 720}, t.seed);
    p.ellipse(pad, 70, 36, {90, 190, 80, 255});
    // The notch is not a hole but a wedge painted in the water colour, from the pad's centre to
    // its right edge.
    p.plain().polygon({pad, pad + Point{70, -12}, pad + Point{70, 12}}, water);
  }
  p.ellipse({100, 470}, 70, 36, {90, 190, 80, 255});
  p.star({110, 640}, 42, 20, 8, 0, {255, 140, 190, 255});
  p.ellipse({220, 580}, 90, 40, t.main);
  p.ellipse({520, 580}, 90, 40, t.main);
  p.ellipse({370, 500}, 190, 140, t.main);
  p.plain().ellipse({370, 540}, 120, 80, lighter(t.main, 0.45f));
  for (float s : {-1.0f, 1.0f}) {
    // The bump has to come before the eye in each pass, or it would cover it. The eye sits 5
    // higher than the bump's centre.
    p.circle(side_of(370, s, {290, 340}), 62, t.main);
    eye(p, side_of(370, s, {290, 335}), 40);
  }
  p.plain().line({280, 460}, {370, 490}, 10, kInk);
  p.plain().line({370, 490}, {460, 460}, 10, kInk);
  p.plain().circle({265, 440}, 18, {255, 150, 170, 255});
  p.plain().circle({475, 440}, 18, {255, 150, 170, 255});
}

void owl(const Pen& p, const Theme& t) {
  night_sky(p, t, 660);
  // The branch starts at x = -20, outside the canvas, so its left end is not seen.
  p.line({-20, 630}, {760, 590}, 50, kBark);
  for (Point leaf : {Point{80, 650}, Point{660, 570}, Point{600, 640}}) p.ellipse(leaf, 40, 20, kLeaf);
  for (float s : {-1.0f, 1.0f}) {
    p.polygon({side_of(370, s, {230, 280}), side_of(370, s, {220, 160}), side_of(370, s, {320, 230})},
              t.main);
    p.ellipse(side_of(370, s, {210, 450}), 50, 120, lighter(t.main, -0.2f));
  }
  p.ellipse({370, 420}, 170, 210, t.main);
  p.plain().ellipse({370, 490}, 110, 120, lighter(t.main, 0.4f));
  Pen flat = p.plain();
  for (int i = 0; i < 6; ++i) {
    // The remainder gives the column and the whole-number division gives the row, so i = 4 lands
    // at {370, 510}.
    Point v{310 + (i % 3) * 60.0f, 450 + (i / 3) * 60.0f};
    flat.line(v, v + Point{15, 15}, 6, lighter(t.main, -0.1f));
    flat.line(v + Point{15, 15}, v + Point{30, 0}, 6, lighter(t.main, -0.1f));
  }
  for (float s : {-1.0f, 1.0f}) {
    // The two discs meet exactly at x = 370, since 300 + 70 = 370. The beak is drawn after the
    // loop so that it lies over them.
    p.circle(side_of(370, s, {300, 330}), 70, kOrange);
    eye(p, side_of(370, s, {300, 330}), 50);
    p.ellipse(side_of(370, s, {330, 620}), 30, 16, kOrange);
  }
  p.polygon({{345, 380}, {395, 380}, {370, 430}}, kYellow);
}

void penguin(const Pen& p, const Theme& t) {
  snowfield(p, t, 400);
  for (float x : {90.0f, 640.0f}) {
    p.polygon({{x - 90, 470}, {x - 40, 330}, {x + 20, 360}, {x + 90, 470}}, {220, 240, 255, 255});
  }
  p.ellipse({290, 700}, 60, 25, kOrange);
  p.ellipse({450, 700}, 60, 25, kOrange);
  for (float s : {-1.0f, 1.0f}) {
    p.polygon({side_of(370, s, {230, 380}), side_of(370, s, {150, 560}), side_of(370, s, {240, 520})},
              t.main);
  }
  p.ellipse({370, 450}, 160, 240, t.main);
  // Three overlapping ellipses in the same white join into one shape, the belly and the two sides
  // of the face.
  p.plain().ellipse({370, 500}, 110, 190, kWhite);
  p.plain().ellipse({320, 300}, 55, 60, kWhite);
  p.plain().ellipse({420, 300}, 55, 60, kWhite);
  eye(p.thin(), {330, 300}, 25);
  eye(p.thin(), {410, 300}, 25);
  p.polygon({{335, 350}, {405, 350}, {370, 395}}, kOrange);
  // The scarf's top edge is at y = 395, level with the tip of the beak. The second piece is the
  // hanging end and overlaps the band.
  p.rounded({240, 395}, {500, 430}, 16, {230, 50, 60, 255});
  p.rounded({440, 400}, {480, 500}, 16, {230, 50, 60, 255});
  p.ellipse({110, 680}, 90, 34, {60, 130, 220, 255});
  p.plain().ring({110, 680}, 30, 5, {150, 200, 255, 255});
  fish(p, {600, 640}, 40, {120, 170, 255, 255}, -1);
}

}  // namespace art::gen::scene

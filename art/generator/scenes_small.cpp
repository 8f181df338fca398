/*
 * Paints six small animals, each over a meadow, a beach or an underwater background. Parts that
 * stick out, such as tails, legs and fins, are mostly drawn before the body so that it covers
 * their inner ends; faces and markings follow on top. Several animals are built around one anchor
 * point or mirrored about the line x = 370, which keeps their parts in proportion.
 */
#include "art/generator/scenes.h"

namespace art::gen::scene {
namespace {

constexpr Rgba kOrange{255, 140, 30, 255}, kLeaf{60, 170, 70, 255}, kBark{130, 85, 45, 255};
constexpr Rgba kSand{250, 220, 150, 255};

// A flower on a stem with two leaves, its head at `top`.
void stem_flower(const Pen& p, Point top, float size, Rgba petals) {
  // Everything scales with the size except the stem, which runs past the lower edge wherever the
  // head is. At size 60 the leaves sit 96 and 132 below the head, on opposite sides.
  p.line(top, {top.x, kHeight + 10}, size * 0.18f, kLeaf);
  p.ellipse(top + Point{-size * 0.5f, size * 1.6f}, size * 0.45f, size * 0.2f, kLeaf);
  p.ellipse(top + Point{size * 0.5f, size * 2.2f}, size * 0.45f, size * 0.2f, kLeaf);
  p.star(top, size, size * 0.6f, 6, 0, petals);
  p.circle(top, size * 0.35f, {255, 210, 40, 255});
}

}  // namespace

void fish_scene(const Pen& p, const Theme& t) {
  underwater(p, t);
  fish(p, {110, 130}, 50, {255, 220, 60, 255}, 1);
  fish(p, {600, 620}, 55, {255, 100, 150, 255}, -1);
  fish(p, {640, 120}, 45, {140, 110, 255, 255}, -1);
  Point at{340, 380};
  // Tail and top fin begin inside the body's outline, so the ellipse drawn next hides where they
  // join.
  p.polygon({at + Point{150, 0}, at + Point{330, -150}, at + Point{330, 150}}, lighter(t.main, -0.2f));
  p.polygon({at + Point{-40, -120}, at + Point{60, -210}, at + Point{120, -110}}, lighter(t.main, -0.2f));
  p.ellipse(at, 230, 150, t.main);
  // A half height of 135 keeps the stripes inside the body, which is about 143 high above its
  // middle line at 70 to the right.
  for (float dx : {-30.0f, 70.0f}) p.plain().ellipse(at + Point{dx, 0}, 26, 135, kWhite);
  p.ellipse(at + Point{50, 80}, 50, 24, lighter(t.main, -0.2f));
  eye(p, at + Point{-130, -30}, 45);
  p.plain().line(at + Point{-200, 60}, at + Point{-160, 75}, 8, kInk);
}

void bird(const Pen& p, const Theme& t) {
  meadow(p, t, 560);
  sun(p, {620, 100}, 55);
  p.line({-20, 560}, {760, 500}, 44, kBark);
  for (Point leaf : {Point{100, 520}, Point{640, 470}, Point{560, 540}, Point{40, 590}})
    p.ellipse(leaf, 45, 22, kLeaf);
  p.ellipse({560, 470}, 90, 45, {170, 120, 60, 255});
  for (float dx : {-35.0f, 0.0f, 35.0f}) p.ellipse({560 + dx, 440}, 22, 28, {200, 235, 255, 255});
  // Drawn after the eggs to cover most of their lower halves, so they seem to lie in the nest.
  p.rect({510, 440}, {610, 470}, {170, 120, 60, 255});
  p.polygon({{200, 420}, {80, 380}, {100, 470}}, lighter(t.main, -0.2f));
  // The legs start just inside the body's circle, which is drawn later and hides their tops; their
  // feet end on the branch.
  p.line({300, 500}, {290, 535}, 8, kOrange);
  p.line({350, 500}, {360, 535}, 8, kOrange);
  p.circle({320, 360}, 150, t.main);
  p.plain().ellipse({340, 420}, 90, 80, lighter(t.main, 0.5f));
  p.ellipse({260, 380}, 80, 50, lighter(t.main, -0.2f));
  p.polygon({{450, 310}, {530, 335}, {450, 360}}, kOrange);
  eye(p, {390, 290}, 32);
  for (int i = 0; i < 3; ++i) {
    // The theme's seed moves these small birds around the sky; two strokes that dip in the middle
    // form each one.
    Point b = scatter(i, {60, 60}, {460, 200}, t.seed);
    p.plain().line(b, b + Point{20, 12}, 6, kInk);
    p.plain().line(b + Point{20, 12}, b + Point{40, 0}, 6, kInk);
  }
}

void butterfly(const Pen& p, const Theme& t) {
  meadow(p, t, 500);
  stem_flower(p, {110, 540}, 60, {255, 100, 150, 255});
  stem_flower(p, {630, 580}, 55, {170, 110, 255, 255});
  Rgba accent = lighter(t.main, 0.5f);
  // One pass per side, with both wings, their spots and the feeler. An upper wing reaches from x =
  // 80 to 380, 10 past the centre line, so the body must be drawn after the loop to cover the
  // overlap.
  for (float s : {-1.0f, 1.0f}) {
    p.ellipse(side_of(370, s, {230, 260}), 150, 130, t.main);
    p.ellipse(side_of(370, s, {260, 470}), 110, 100, lighter(t.main, -0.15f));
    p.circle(side_of(370, s, {220, 250}), 50, accent);
    p.plain().circle(side_of(370, s, {220, 250}), 22, {255, 220, 60, 255});
    p.circle(side_of(370, s, {260, 480}), 35, accent);
    p.plain().line(side_of(370, s, {360, 180}), side_of(370, s, {300, 60}), 8, kInk);
    p.circle(side_of(370, s, {300, 60}), 16, kInk);
  }
  p.ellipse({370, 370}, 38, 200, {80, 60, 90, 255});
  p.circle({370, 170}, 46, {80, 60, 90, 255});
  eye(p.thin(), {352, 165}, 15);
  eye(p.thin(), {388, 165}, 15);
}

void ladybird(const Pen& p, const Theme& t) {
  meadow(p, t, 620);
  Rgba leaf = lighter(kLeaf, 0.15f);
  p.polygon({{370, 20}, {640, 200}, {700, 480}, {520, 700}, {370, 740}, {220, 700}, {40, 480}, {100, 200}},
            leaf);
  p.plain().line({370, 40}, {370, 730}, 10, lighter(kLeaf, -0.2f));
  for (float y : {250.0f, 420.0f, 590.0f}) {
    p.plain().line({370, y}, {140, y - 90}, 8, lighter(kLeaf, -0.2f));
    p.plain().line({370, y}, {600, y - 90}, 8, lighter(kLeaf, -0.2f));
  }
  // The head spans y = 135 to 325 and the body starts at 250, so the body covers the head's lower
  // part but leaves the eyes, which end at 236, free.
  p.circle({370, 230}, 95, kInk);
  eye(p, {330, 210}, 26);
  eye(p, {410, 210}, 26);
  p.line({340, 150}, {290, 70}, 8, kInk);
  p.line({400, 150}, {450, 70}, 8, kInk);
  p.circle({290, 70}, 14, kInk);
  p.circle({450, 70}, 14, kInk);
  p.circle({370, 450}, 200, t.main);
  p.plain().line({370, 260}, {370, 650}, 10, kInk);
  // The spots are mirrored about x = 370. The lowest pair reaches about 191 from the body's
  // centre, just inside its radius of 200.
  for (Point spot : {Point{280, 380}, Point{460, 380}, Point{260, 520}, Point{480, 520}, Point{330, 600},
                     Point{410, 600}}) {
    p.plain().circle(spot, 36, kInk);
  }
  dots(p.thin(), {60, 60}, {680, 700}, 8, 12, {200, 240, 255, 255}, t.seed);
}

void snail(const Pen& p, const Theme& t) {
  meadow(p, t, 420);
  for (Point cap : {Point{90, 560}, Point{650, 610}}) {
    p.rect(cap + Point{-18, 0}, cap + Point{18, 90}, {250, 240, 220, 255});
    p.polygon(arc(cap, 70, 70, 180, 360, 20), {230, 50, 60, 255});
    // A fixed seed keeps the caps' spots the same in every theme.
    dots(p.plain(), cap + Point{-50, -55}, cap + Point{50, -10}, 4, 10, kWhite, 0.2f);
  }
  Rgba body{200, 210, 120, 255};
  p.rounded({150, 520}, {620, 600}, 40, body);
  p.ellipse({190, 460}, 60, 110, body);
  for (float x : {160.0f, 220.0f}) {
    p.line({x + 5, 380}, {x, 300}, 10, body);
    eye(p.thin(), {x, 290}, 22);
  }
  p.plain().line({175, 490}, {205, 500}, 7, kInk);
  Point shell{420, 370};
  p.circle(shell, 180, t.main);
  // Each inner shape moves further down and to the left, by 10, 20 and then 28, which makes plain
  // circles look like a winding shell.
  p.plain().ring(shell + Point{-10, 10}, 130, 24, lighter(t.main, -0.25f));
  p.plain().ring(shell + Point{-20, 20}, 80, 22, lighter(t.main, 0.3f));
  p.plain().circle(shell + Point{-28, 28}, 34, lighter(t.main, -0.25f));
}

void turtle(const Pen& p, const Theme& t) {
  seaside(p, t, 250);
  std::vector<Point> beach = arc({370, 900}, 600, 500, 180, 360, 30);
  p.plain().polygon(beach, kSand);
  p.star({620, 680}, 45, 20, 5, 10, {255, 120, 100, 255});
  p.polygon(arc({110, 690}, 45, 40, 180, 360, 12), {255, 200, 220, 255});
  p.ellipse({200, 640}, 50, 30, t.main);
  p.ellipse({520, 640}, 50, 30, t.main);
  p.line({590, 560}, {650, 590}, 26, t.main);
  p.circle({160, 480}, 70, t.main);
  eye(p, {140, 460}, 24);
  p.plain().line({115, 510}, {160, 515}, 7, kInk);
  std::vector<Point> dome = arc({380, 590}, 240, 230, 180, 360, 30);
  Rgba shell{90, 140, 60, 255};
  p.polygon(dome, shell);
  for (Point plate : {Point{380, 470}, Point{260, 530}, Point{500, 530}, Point{380, 400}}) {
    // An inner radius of 48 against an outer one of 55 is close to the ratio 0.866 of a regular
    // hexagon, so the six-pointed star looks like a flat plate.
    p.plain().star(plate, 55, 48, 6, 0, lighter(shell, 0.3f));
  }
  // Covers the dome's flat base at y = 590 and sticks out 10 on both sides.
  p.rounded({130, 575}, {630, 605}, 14, lighter(shell, -0.2f));
}

}  // namespace art::gen::scene

/*
 * Builds the reusable pieces that whole scenes are made of: backdrops that fill the picture, and
 * smaller details laid over them. A backdrop paints sky or wall, then ground, then scattered
 * texture, and because later shapes cover earlier ones, the order of calls decides what stays
 * visible. Nothing is kept between calls: the Pen carries the canvas, place and outline width,
 * while the Theme carries colours and a seed. Scattered detail takes its places from scatter, so
 * the same theme gives the same picture again.
 */
#include "art/generator/scene_parts.h"

#include <algorithm>
#include <cmath>

namespace art::gen::scene {
namespace {

// Blends from a at t = 0 to b at t = 1 and returns full opacity whatever the two alphas are. Keep
// t within 0 to 1, since the cast to eight bits does not clamp: 200 towards 250 gives 225 at 0.5,
// but 300 at 2, which wraps.
Rgba mix(Rgba a, Rgba b, float t) {
  auto m = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// Three clouds placed by the seed, clear of each other.
void clouds(const Pen& p, float seed, float horizon) {
  // Keeps the shift below 200 for large seeds; a seed of 0.5 gives 85 and puts the clouds at x =
  // 235, 517.5 and 187.5.
  float shift = std::fmod(seed * 170, 200);
  // The min calls lift clouds clear of a high horizon: at 260 the heights are 110, 200 and 220
  // rather than 110, 200 and 300.
  cloud(p, {150 + shift, std::min(110.0f, horizon - 60)}, 1.0f);
  cloud(p, {560 - shift * 0.5f, std::min(200.0f, horizon - 50)}, 0.8f);
  cloud(p, {60 + shift * 1.5f, std::min(300.0f, horizon - 40)}, 0.55f);
}

}  // namespace

void gradient(const Pen& p, Rgba top, Rgba bottom, float y0, float y1) {
  constexpr int kBands = 24;
  Pen flat = p.plain();
  for (int i = 0; i < kBands; ++i) {
    float a = y0 + (y1 - y0) * i / kBands, b = y0 + (y1 - y0) * (i + 1) / kBands;
    // The extra pixel below a band hides the seam, and the next band paints over it. Dividing by
    // 23 instead of 24 lets the last band reach the bottom colour exactly.
    flat.rect({0, a}, {kWidth, b + 1}, mix(top, bottom, static_cast<float>(i) / (kBands - 1)));
  }
}

void meadow(const Pen& p, const Theme& t, float horizon) {
  // The sky ends just below horizon + 40 and the flat ground starts at horizon + 50; the two
  // hills, overlapping from x = 320 to 470, fill the strip between.
  gradient(p, t.top, t.bottom, 0, horizon + 40);
  clouds(p, t.seed, horizon);
  meadow_ground(p, t, horizon);
}

void meadow_ground(const Pen& p, const Theme& t, float horizon) {
  p.ellipse({170, horizon + 30}, 300, 90, lighter(t.ground, 0.15f));
  p.ellipse({600, horizon + 50}, 280, 80, lighter(t.ground, -0.08f));
  // Has no outline and comes after the hills, so it hides their lower parts and leaves two rounded
  // tops above an even field.
  p.plain().rect({0, horizon + 50}, {kWidth, kHeight}, t.ground);
  for (int i = 0; i < 8; ++i) {
    p.plain().ellipse(scatter(i, {0, horizon + 70}, {kWidth, kHeight}, t.seed + 0.5f), 70, 22,
                      lighter(t.ground, 0.18f));
  }
  tufts(p, {20, horizon + 40}, {kWidth - 20, kHeight - 10}, 70, lighter(t.ground, -0.3f), t.seed);
  flowers(p, {30, horizon + 70}, {kWidth - 30, kHeight - 25}, 14, t.seed);
}

void seaside(const Pen& p, const Theme& t, float horizon) {
  gradient(p, t.top, t.bottom, 0, horizon);
  clouds(p, t.seed, horizon);
  gradient(p, lighter(t.ground, 0.2f), lighter(t.ground, -0.25f), horizon, kHeight);
  // The radius grows by 1 per 25 pixels below the horizon, so nearer rows look larger: 23.2 in the
  // first, 26 in the second.
  for (float y = horizon + 30; y < kHeight + 40; y += 70)
    waves(p, y, 22 + (y - horizon) / 25, lighter(t.ground, 0.35f));
}

void underwater(const Pen& p, const Theme& t) {
  gradient(p, t.top, t.bottom, 0, kHeight);
  Pen flat = p.plain();
  for (int i = 0; i < 7; ++i) {
    float x = 40 + i * 110.0f;
    flat.polygon({{x - 30, -10}, {x + 10, -10}, {x + 120, kHeight}, {x + 60, kHeight}},
                 with_alpha(kWhite, 28));
  }
  // The sea bed peaks at y = 662 while bubble centres stop at 612, which keeps the bubbles in open
  // water.
  p.ellipse({370, kHeight + 40}, 460, 130, t.ground);
  dots(p.thin(), {20, 20}, {kWidth - 20, kHeight - 140}, 22, 11, with_alpha(kWhite, 170), t.seed);
  for (int i = 0; i < 5; ++i) {
    float x = 40 + i * 165.0f + std::fmod(t.seed * 40, 40);
    p.line({x, kHeight}, {x - 14, kHeight - 120}, 16, {40, 170, 90, 255});
    p.line({x - 14, kHeight - 120}, {x + 8, kHeight - 200}, 14, {40, 170, 90, 255});
  }
  dots(p.thin(), {30, kHeight - 60}, {kWidth - 30, kHeight - 15}, 9, 9, {255, 150, 170, 255}, t.seed + 0.3f);
}

void night_sky(const Pen& p, const Theme& t, float horizon) {
  gradient(p, t.top, t.bottom, 0, horizon);
  sparkles(p, {15, 15}, {kWidth - 15, horizon - 20}, 45, {255, 235, 120, 255}, t.seed);
  dots(p.plain(), {15, 15}, {kWidth - 15, horizon - 20}, 30, 4, kWhite, t.seed + 0.4f);
  Rgba haze = lighter(t.bottom, 0.2f);
  float shift = std::fmod(t.seed * 150, 120);
  // The left haze moves right and the right one moves left, yet they stay apart: at the limit of
  // 120 their edges are at x = 338 and 402.
  p.blob({{{60 + shift, 290}, 40}, {{120 + shift, 270}, 55}, {{180 + shift, 295}, 38}}, haze);
  p.blob({{{30, 470}, 36}, {{90, 455}, 48}, {{150, 475}, 34}}, haze);
  p.blob({{{560 - shift, 360}, 38}, {{620 - shift, 340}, 52}, {{680 - shift, 365}, 40}}, haze);
  p.circle({620, 110}, 60, {255, 240, 170, 255});
  // Bites a crescent out of the moon and its outline. The bite is in the sky's top colour, so
  // lower down the gradient it would show as a patch.
  p.plain().circle({650, 90}, 55, t.top);
  p.plain().rect({0, horizon}, {kWidth, kHeight}, t.ground);
  tufts(p, {20, horizon + 20}, {kWidth - 20, kHeight - 10}, 50, lighter(t.ground, 0.25f), t.seed);
  dots(p.plain(), {20, horizon + 20}, {kWidth - 20, kHeight - 10}, 16, 8, lighter(t.ground, 0.35f),
       t.seed + 0.6f);
}

void room(const Pen& p, const Theme& t, float floor_y) {
  Pen flat = p.plain();
  flat.rect({0, 0}, {kWidth, floor_y}, t.top);
  for (float x = 0; x < kWidth; x += 92) flat.rect({x, 0}, {x + 40, floor_y}, t.bottom);
  // The largest dot has radius 9 and centres keep 10 from the wall's edges, so no dot crosses onto
  // the floor.
  dots(flat, {10, 10}, {kWidth - 10, floor_y - 10}, 40, 9, lighter(t.top, 0.5f), t.seed);
  flat.rect({0, floor_y}, {kWidth, kHeight}, t.ground);
  for (float y = floor_y + 40; y < kHeight; y += 55)
    flat.rect({0, y}, {kWidth, y + 6}, lighter(t.ground, -0.25f));
  for (int i = 0; i < 14; ++i) {
    Point at = scatter(i, {0, floor_y}, {kWidth, kHeight}, t.seed);
    flat.rect({at.x, at.y}, {at.x + 6, at.y + 40}, lighter(t.ground, -0.25f));
  }
  // Drawn last so that it covers the seam where wall and floor meet.
  p.rect({0, floor_y - 8}, {kWidth, floor_y + 8}, lighter(t.ground, 0.3f));
}

void snowfield(const Pen& p, const Theme& t, float horizon) {
  gradient(p, t.top, t.bottom, 0, horizon + 40);
  p.ellipse({180, horizon + 40}, 300, 90, {235, 245, 255, 255});
  p.ellipse({590, horizon + 60}, 260, 80, {220, 235, 250, 255});
  p.plain().rect({0, horizon + 60}, {kWidth, kHeight}, t.ground);
  for (int i = 0; i < 10; ++i) {
    p.plain().ellipse(scatter(i, {0, horizon + 80}, {kWidth, kHeight}, t.seed + 0.5f), 75, 20,
                      {200, 222, 248, 255});
  }
  tufts(p, {20, horizon + 60}, {kWidth - 20, kHeight - 10}, 30, {150, 185, 225, 255}, t.seed);
  dots(p.plain(), {10, 10}, {kWidth - 10, kHeight - 10}, 90, 8, kWhite, t.seed);
  dots(p.plain(), {10, horizon + 60}, {kWidth - 10, kHeight - 10}, 30, 8, {170, 205, 245, 255},
       t.seed + 0.2f);
}

void town(const Pen& p, const Theme& t, float street_y) {
  gradient(p, t.top, t.bottom, 0, street_y);
  clouds(p, t.seed, 260);
  constexpr Rgba kWalls[] = {
      {255, 170, 120, 255}, {140, 200, 255, 255}, {255, 220, 110, 255}, {190, 150, 230, 255}};
  for (int i = 0; i < 5; ++i) {
    // Houses are 140 wide at a pitch of 150, so the default outlines of 6 close the gap of 10. Odd
    // ones are 70 taller.
    float x = i * 150.0f - 10, top = street_y - 180 - (i % 2) * 70;
    p.rect({x, top}, {x + 140, street_y}, kWalls[i % 4]);
    // Stopping 60 above the street gives two rows of windows in a house 180 tall and three in one
    // 250 tall.
    for (float wy = top + 25; wy < street_y - 60; wy += 75) {
      window(p.thin(), {x + 20, wy}, {x + 60, wy + 45}, kWhite);
      window(p.thin(), {x + 80, wy}, {x + 120, wy + 45}, kWhite);
    }
  }
  p.plain().rect({0, street_y}, {kWidth, kHeight}, t.ground);
  p.rect({-10, street_y}, {kWidth + 10, street_y + 24}, {200, 200, 210, 255});
  for (float x = 20; x < kWidth; x += 160) p.plain().rect({x, kHeight - 40}, {x + 90, kHeight - 28}, kWhite);
}

void sun(const Pen& p, Point at, float r) {
  p.star(at, r * 1.6f, r * 1.1f, 12, 0, {255, 170, 40, 255});
  p.circle(at, r, {255, 220, 60, 255});
}

// At size 1 the cloud reaches 102 left, 95 right, 69 up and 62 down from `at`; the outline does
// not scale with size.
void cloud(const Pen& p, Point at, float size) {
  float k = size;
  p.blob({{at + Point{-62, 12} * k, 40 * k},
          {at + Point{-10, -14} * k, 55 * k},
          {at + Point{50, 0} * k, 45 * k},
          {at + Point{5, 22} * k, 40 * k}},
         kWhite);
}

void tufts(const Pen& p, Point min, Point max, int count, Rgba colour, float seed) {
  Pen flat = p.plain();
  for (int i = 0; i < count; ++i) {
    Point at = scatter(i, min, max, seed);
    flat.line(at, at + Point{-10, -20}, 5, colour);
    flat.line(at, at + Point{0, -26}, 5, colour);
    flat.line(at, at + Point{10, -20}, 5, colour);
  }
}

void flowers(const Pen& p, Point min, Point max, int count, float seed) {
  constexpr Rgba kPetals[] = {
      {255, 90, 120, 255}, {255, 255, 255, 255}, {170, 110, 255, 255}, {255, 150, 40, 255}};
  Pen small = p.thin();
  for (int i = 0; i < count; ++i) {
    // Starts at point 50 of the sequence, whereas the other details count from 0.
    Point at = scatter(i + 50, min, max, seed);
    small.star(at, 20, 11, 5, i * 13.0f, kPetals[i % 4]);
    p.plain().circle(at, 7, {255, 215, 40, 255});
  }
}

void sparkles(const Pen& p, Point min, Point max, int count, Rgba colour, float seed) {
  Pen flat = p.plain();
  for (int i = 0; i < count; ++i) {
    Point at = scatter(i, min, max, seed);
    // Sizes cycle through 6, 11 and 16 while the tips alternate between 4 and 5, so a combination
    // returns after six stars.
    float r = 6.0f + (i % 3) * 5;
    flat.star(at, r, r * 0.4f, i % 2 == 0 ? 4 : 5, i * 11.0f, colour);
  }
}

void dots(const Pen& p, Point min, Point max, int count, float r, Rgba colour, float seed) {
  // r is the largest radius, not the average: 8 gives 5.6, 6.8 and 8 in turn. The caller's pen
  // decides whether dots are outlined.
  for (int i = 0; i < count; ++i) p.circle(scatter(i, min, max, seed), r * (0.7f + 0.15f * (i % 3)), colour);
}

void waves(const Pen& p, float y, float r, Rgba colour) {
  Pen flat = p.plain();
  for (float x = -r; x < kWidth + r; x += r * 2.4f) {
    flat.ring({x, y + r * 0.6f}, r, r * 0.3f, colour);
  }
}

// The offsets keep the parts nested at any size: the highlight reaches 0.52 r from the pupil's
// centre, inside its 0.55 r.
void eye(const Pen& p, Point at, float r) {
  p.circle(at, r, kWhite);
  p.plain().circle(at + Point{r * 0.1f, r * 0.1f}, r * 0.55f, kBlack);
  p.plain().circle(at + Point{-r * 0.1f, -r * 0.15f}, r * 0.2f, kWhite);
}

void wheel(const Pen& p, Point at, float r, Rgba hub) {
  p.circle(at, r, {50, 50, 60, 255});
  p.circle(at, r * 0.5f, hub);
  p.plain().circle(at, r * 0.15f, {70, 70, 80, 255});
}

// `frame` colours the crossbars alone; the border is the pen's outline. Bars and glint have fixed
// sizes, so in a small window the glint lies over the bars.
void window(const Pen& p, Point min, Point max, Rgba frame) {
  p.rounded(min, max, 6, {170, 225, 255, 255});
  Point mid = (min + max) * 0.5f;
  Pen flat = p.plain();
  flat.rect({mid.x - 4, min.y}, {mid.x + 4, max.y}, frame);
  flat.rect({min.x, mid.y - 4}, {max.x, mid.y + 4}, frame);
  flat.polygon({min + Point{8, 8}, {min.x + 26, min.y + 8}, {min.x + 8, min.y + 26}},
               with_alpha(kWhite, 200));
}

// `base` is the foot of the trunk and the crown tops out 1.37 sizes above it. The size also seeds
// the leaf marks, so equal trees get equal marks.
void tree(const Pen& p, Point base, float size, Rgba leaves) {
  p.rect(base + Point{-0.12f, -0.6f} * size, base + Point{0.12f, 0} * size, {140, 90, 50, 255});
  p.blob({{base + Point{0, -0.95f} * size, 0.42f * size},
          {base + Point{-0.32f, -0.7f} * size, 0.3f * size},
          {base + Point{0.32f, -0.7f} * size, 0.3f * size}},
         leaves);
  for (int i = 0; i < 14; ++i) {
    Point at = scatter(i, base + Point{-0.35f, -1.2f} * size, base + Point{0.35f, -0.65f} * size, size);
    p.plain().ellipse(at, 0.09f * size, 0.05f * size, lighter(leaves, -0.25f));
  }
}

void pine(const Pen& p, Point base, float size, Rgba needles) {
  p.rect(base + Point{-0.08f, -0.2f} * size, base + Point{0.08f, 0} * size, {130, 85, 45, 255});
  for (int tier = 0; tier < 3; ++tier) {
    // The tiers start at 0.2, 0.48 and 0.76 sizes up, and each covers the top 0.17 of the one
    // below, so they must be drawn upwards.
    float y = -0.2f - 0.28f * tier, w = 0.5f - 0.12f * tier;
    p.polygon({base + Point{-w, y} * size, base + Point{w, y} * size, base + Point{0, y - 0.45f} * size},
              needles);
  }
}

void fence(const Pen& p, float y, Rgba wood) {
  p.rect({-10, y + 20}, {kWidth + 10, y + 36}, wood);
  p.rect({-10, y + 60}, {kWidth + 10, y + 76}, wood);
  for (float x = 15; x < kWidth; x += 70) {
    p.polygon({{x, y + 100}, {x, y}, {x + 15, y - 15}, {x + 30, y}, {x + 30, y + 100}}, wood);
  }
}

void rain(const Pen& p, Point min, Point max, int count, float seed) {
  Pen flat = p.plain();
  for (int i = 0; i < count; ++i) {
    Point at = scatter(i, min, max, seed);
    flat.line(at, at + Point{-8, 26}, 7, {120, 190, 255, 255});
  }
}

// Pass 1 or -1 as `facing`: it mirrors the offsets of tail, stripe and eye but leaves the body's
// width alone. At size 100 facing left, the tail ends at x + 120 and the eye sits at x - 50.
void fish(const Pen& p, Point at, float size, Rgba body, float facing) {
  float k = size * facing;
  p.polygon(
      {at + Point{-0.7f * k, 0}, at + Point{-1.2f * k, -0.5f * size}, at + Point{-1.2f * k, 0.5f * size}},
      lighter(body, -0.2f));
  p.ellipse(at, size, size * 0.62f, body);
  p.plain().ellipse(at + Point{-0.2f * k, 0}, size * 0.12f, size * 0.5f, lighter(body, 0.45f));
  eye(p.thin(), at + Point{0.5f * k, -0.12f * size}, size * 0.2f);
}

// Draw ears before calling this, so that the head disc hides their bases. Features scale with r:
// at 150 the eyes have radius 30 and sit 57 to either side.
void face(const Pen& p, Point at, float r, Rgba fur, Rgba muzzle, Rgba nose) {
  p.circle(at, r, fur);
  p.plain().ellipse(at + Point{0, r * 0.38f}, r * 0.5f, r * 0.36f, muzzle);
  eye(p, at + Point{-r * 0.38f, -r * 0.18f}, r * 0.2f);
  eye(p, at + Point{r * 0.38f, -r * 0.18f}, r * 0.2f);
  p.ellipse(at + Point{0, r * 0.22f}, r * 0.14f, r * 0.1f, nose);
  Pen mouth = p.plain();
  Point m = at + Point{0, r * 0.45f};
  mouth.line(at + Point{0, r * 0.3f}, m, r * 0.05f, kInk);
  // y runs down, so the negative offset lifts both mouth corners into a smile.
  mouth.line(m, m + Point{-r * 0.15f, -r * 0.06f}, r * 0.05f, kInk);
  mouth.line(m, m + Point{r * 0.15f, -r * 0.06f}, r * 0.05f, kInk);
}

}  // namespace art::gen::scene

/*
 * Paints the pet and farm animal scenes from back to front: a backdrop, then props and body, then
 * the head with its features. There are no depth values, so parts that should vanish behind
 * others, such as ears behind a head, must be drawn earlier. Paired features are given for one
 * side and mirrored with side_of about the head's centre line, x = 370 in most of these scenes.
 * The theme supplies the backdrop colours, a seed and the animal's main colour.
 */
#include "art/generator/scenes.h"

namespace art::gen::scene {
namespace {

constexpr Rgba kPink{255, 150, 170, 255}, kCream{255, 240, 215, 255}, kBrown{120, 75, 45, 255};

// Four legs standing on the ground under a body.
void legs(const Pen& p, float left, float right, float top, float bottom, Rgba colour) {
  // Four legs have three gaps between them. `left` and `right` are the centres of the outer legs,
  // so 280 to 560 puts legs at 280, 373, 467 and 560, and the outer ones reach 24 further.
  float step = (right - left) / 3;
  for (int i = 0; i < 4; ++i) {
    float x = left + step * i;
    p.rounded({x - 24, top}, {x + 24, bottom}, 14, colour);
  }
}

// Must run before the head is drawn. Both base corners lie within r of `head`, at about 0.97 r and
// 0.86 r, so the head disc covers them and leaves the tips showing. For a head at (370, 300) with
// r = 150, the tips are at x = 257.5 and 482.5, y = 112.5.
void triangle_ears(const Pen& p, Point head, float r, Rgba outer, Rgba inner) {
  for (float s : {-1.0f, 1.0f}) {
    Point a = side_of(head.x, s, head + Point{-r * 0.95f, -r * 0.2f});
    Point tip = side_of(head.x, s, head + Point{-r * 0.75f, -r * 1.25f});
    Point b = side_of(head.x, s, head + Point{-r * 0.15f, -r * 0.85f});
    p.polygon({a, tip, b}, outer);
    // Multiplying the nudges by s moves the inner ear towards the middle of the head on both
    // sides.
    p.plain().polygon(
        {(a + tip) * 0.5f + Point{s * 8, 10}, tip + Point{s * 6, 26}, (b + tip) * 0.5f + Point{0, 12}},
        inner);
  }
}

}  // namespace

void cat(const Pen& p, const Theme& t) {
  room(p, t, 560);
  window(p, {50, 60}, {200, 210}, kWhite);
  p.rounded({560, 70}, {690, 190}, 10, {255, 230, 120, 255});
  p.plain().star({625, 130}, 40, 18, 5, 0, {255, 120, 90, 255});
  // The tail comes before the body, which then covers the end where it joins.
  p.line({520, 620}, {640, 560}, 34, t.main);
  p.line({640, 560}, {650, 430}, 34, t.main);
  p.ellipse({370, 540}, 170, 150, t.main);
  p.plain().ellipse({370, 580}, 90, 100, kCream);
  p.ellipse({300, 680}, 55, 34, t.main);
  p.ellipse({440, 680}, 55, 34, t.main);
  Point head{370, 300};
  triangle_ears(p, head, 150, t.main, kPink);
  face(p, head, 150, t.main, kCream, kPink);
  for (float s : {-1.0f, 1.0f}) {
    for (float dy : {-12.0f, 12.0f}) {
      // Doubling dy at the outer end fans the whiskers: they start 24 apart, at y = 353 and 377,
      // and end 48 apart, at 326 and 374.
      p.plain().line(side_of(370, s, {300, 365 + dy}), side_of(370, s, {190, 350 + dy * 2}), 5, kInk);
    }
  }
  // The fur's edge is near y = 158 at the outer stripes, so starting at 160 keeps them on the
  // head.
  for (float dx : {-40.0f, 0.0f, 40.0f})
    p.plain().rounded({370 + dx - 8, 160}, {370 + dx + 8, 205}, 8, lighter(t.main, -0.3f));
  p.polygon(arc({110, 660}, 80, 60, 0, 180, 16), {230, 60, 90, 255});
  // The rim covers the flat closing edge of the bowl and makes it look open.
  p.ellipse({110, 660}, 80, 16, {250, 220, 180, 255});
  p.circle({620, 660}, 56, {120, 170, 255, 255});
  for (float r : {20.0f, 40.0f}) p.plain().ring({620, 660}, r, 5, {60, 110, 210, 255});
}

void dog(const Pen& p, const Theme& t) {
  meadow(p, t, 430);
  p.polygon({{510, 300}, {610, 220}, {710, 300}}, {230, 80, 70, 255});
  p.rect({525, 300}, {695, 470}, {250, 200, 120, 255});
  p.rounded({575, 360}, {645, 470}, 34, kBrown);
  p.line({560, 560}, {640, 470}, 26, t.main);
  p.ellipse({420, 570}, 190, 100, t.main);
  legs(p, 280, 560, 600, 700, t.main);
  Point head{280, 360};
  // The ears reach from 80 to 170 either side of the head's centre. The head drawn next has radius
  // 130, so about 40 of each ear shows.
  p.ellipse(head + Point{-125, 40}, 45, 95, lighter(t.main, -0.35f));
  p.ellipse(head + Point{125, 40}, 45, 95, lighter(t.main, -0.35f));
  face(p, head, 130, t.main, kCream, kBlack);
  // The mouth drawn by face ends 58.5 below the head's centre, so a tongue starting at 62 hangs
  // just under it.
  p.thin().rounded(head + Point{-20, 62}, head + Point{20, 112}, 18, {255, 110, 130, 255});
  // Lies across the chin at y = 490, where the head ends, and hides the join between head and
  // body.
  p.rounded({180, 490}, {380, 515}, 12, {230, 50, 60, 255});
  p.circle({280, 525}, 20, {255, 210, 40, 255});
  p.rounded({80, 680}, {180, 705}, 12, kCream);
  for (Point end : {Point{80, 680}, Point{80, 705}, Point{180, 680}, Point{180, 705}})
    p.circle(end, 16, kCream);
}

void rabbit(const Pen& p, const Theme& t) {
  meadow(p, t, 460);
  Point head{370, 340};
  for (float s : {-1.0f, 1.0f}) {
    // The ears reach down to y = 290, and the head starts at 215, so their lower ends are hidden
    // once face has run.
    p.ellipse(side_of(370, s, {310, 160}), 45, 130, t.main);
    p.plain().ellipse(side_of(370, s, {310, 170}), 22, 100, kPink);
  }
  p.ellipse({370, 570}, 160, 140, t.main);
  p.plain().ellipse({370, 590}, 95, 100, kWhite);
  p.ellipse({290, 700}, 60, 30, t.main);
  p.ellipse({450, 700}, 60, 30, t.main);
  face(p, head, 125, t.main, kWhite, kPink);
  // Goes after face, or the muzzle would cover the teeth. They are 4 apart, and the two thin
  // outlines of 3.5 fill that gap with a dark line.
  p.thin().rect({352, 410}, {368, 440}, kWhite);
  p.thin().rect({372, 410}, {388, 440}, kWhite);
  for (Point at : {Point{100, 560}, Point{620, 600}, Point{170, 690}}) {
    p.polygon({at + Point{-26, 0}, at + Point{26, 0}, at + Point{0, 110}}, {255, 140, 30, 255});
    p.ellipse(at + Point{-14, -26}, 12, 28, {60, 180, 70, 255});
    p.ellipse(at + Point{14, -26}, 12, 28, {60, 180, 70, 255});
  }
}

void pig(const Pen& p, const Theme& t) {
  meadow(p, t, 400);
  fence(p, 380, {200, 140, 90, 255});
  p.ellipse({370, 690}, 330, 70, {140, 95, 60, 255});
  // The tail is a ring whose near side is hidden by the body drawn next, leaving a curl sticking
  // out.
  p.ring({590, 520}, 26, 10, t.main);
  p.ellipse({370, 560}, 210, 120, t.main);
  legs(p, 230, 510, 590, 690, t.main);
  Point head{370, 330};
  for (float s : {-1.0f, 1.0f}) {
    p.polygon({side_of(370, s, {240, 250}), side_of(370, s, {210, 150}), side_of(370, s, {320, 200})},
              t.main);
  }
  // Drawn here without face, because the snout below takes the place of the muzzle and nose that
  // face would add.
  p.circle(head, 150, t.main);
  eye(p, {310, 290}, 30);
  eye(p, {430, 290}, 30);
  p.ellipse({370, 390}, 75, 50, lighter(t.main, -0.15f));
  p.plain().ellipse({345, 390}, 13, 20, kInk);
  p.plain().ellipse({395, 390}, 13, 20, kInk);
  p.plain().ellipse({260, 370}, 28, 16, lighter(t.main, -0.2f));
  p.plain().ellipse({480, 370}, 28, 16, lighter(t.main, -0.2f));
  // Comes last, so the splashes fall in front of the feet.
  dots(p.thin(), {80, 660}, {660, 720}, 6, 12, {110, 70, 40, 255}, t.seed);
}

void cow(const Pen& p, const Theme& t) {
  meadow(p, t, 420);
  fence(p, 400, kWhite);
  p.ellipse({370, 580}, 230, 120, kWhite);
  // All three spots lie inside the body's ellipse, so they need no clipping. Moving one outwards
  // would let it spill over the outline.
  for (Point spot : {Point{250, 560}, Point{480, 540}, Point{400, 640}}) p.plain().circle(spot, 45, kBlack);
  legs(p, 210, 530, 620, 710, kWhite);
  Point head{370, 320};
  for (float s : {-1.0f, 1.0f}) {
    p.polygon({side_of(370, s, {280, 200}), side_of(370, s, {240, 110}), side_of(370, s, {310, 180})},
              kCream);
    // The ear reaches in to x = 280, and the head drawn next covers its inner end. Its mirror
    // image is centred at x = 530.
    p.ellipse(side_of(370, s, {210, 270}), 70, 32, kWhite);
  }
  p.circle(head, 140, kWhite);
  p.plain().circle({300, 250}, 50, kBlack);
  p.plain().circle({455, 220}, 35, kBlack);
  eye(p, {315, 290}, 30);
  eye(p, {425, 290}, 30);
  p.ellipse({370, 405}, 105, 65, t.main);
  p.plain().ellipse({335, 400}, 14, 20, kInk);
  p.plain().ellipse({405, 400}, 14, 20, kInk);
  p.rounded({320, 470}, {420, 495}, 10, {230, 60, 60, 255});
  // The bell's top, at y = 492, overlaps the collar's lower edge at 495, so it seems to hang from
  // it.
  p.circle({370, 520}, 28, {255, 200, 40, 255});
}

void sheep(const Pen& p, const Theme& t) {
  meadow(p, t, 420);
  // Unlike the other animals' legs, these go before the body, so the wool hides their tops and the
  // feet stick out below.
  legs(p, 250, 520, 600, 710, kBlack);
  p.blob({{{300, 500}, 90},
          {{400, 470}, 100},
          {{500, 500}, 90},
          {{530, 580}, 80},
          {{420, 600}, 95},
          {{300, 590}, 85},
          {{250, 540}, 70}},
         t.main);
  for (int i = 0; i < 18; ++i)
    p.plain().ring(scatter(i, {250, 440}, {560, 640}, t.seed), 20, 6, lighter(t.main, -0.15f));
  Point head{200, 420};
  p.ellipse(head + Point{-70, 0}, 45, 22, kBlack);
  p.ellipse(head + Point{70, 0}, 45, 22, kBlack);
  p.ellipse(head, 75, 100, {70, 60, 70, 255});
  // Follows the head so that the tuft sits on the forehead, in the same colour as the fleece.
  p.blob({{head + Point{-35, -85}, 35}, {head + Point{0, -100}, 40}, {head + Point{35, -85}, 35}}, t.main);
  eye(p, head + Point{-30, -10}, 24);
  eye(p, head + Point{30, -10}, 24);
  p.plain().ellipse(head + Point{0, 55}, 30, 18, {230, 130, 150, 255});
  cloud(p, {560, 330}, 0.5f);
}

void duck(const Pen& p, const Theme& t) {
  meadow(p, t, 380);
  Rgba water{80, 170, 240, 255};
  p.ellipse({370, 600}, 360, 150, water);
  // Ripples go down before the duck, which then floats on top of them.
  for (int i = 0; i < 6; ++i)
    p.plain().ring(scatter(i, {120, 540}, {640, 700}, t.seed), 26, 5, lighter(water, 0.4f));
  for (float x : {40.0f, 690.0f}) {
    for (float dx : {-20.0f, 20.0f}) {
      p.line({x + dx, 700}, {x + dx * 1.5f, 420}, 8, {60, 150, 60, 255});
      // Centred on the stalk's upper end and drawn over it. For x = 40 and dx = 20, the stalk
      // leans from 60 to 70 and the head spans 56 to 84.
      p.rounded({x + dx * 1.5f - 14, 400}, {x + dx * 1.5f + 14, 470}, 14, kBrown);
    }
  }
  p.ellipse({370, 530}, 180, 100, t.main);
  p.ellipse({330, 520}, 90, 50, lighter(t.main, -0.15f));
  p.polygon({{230, 470}, {150, 400}, {210, 545}}, t.main);
  Point head{480, 360};
  p.circle(head, 90, t.main);
  p.polygon({head + Point{60, 10}, head + Point{150, 30}, head + Point{60, 50}}, {255, 140, 30, 255});
  eye(p, head + Point{20, -20}, 24);
  // `baby` is the centre of the body, and the other parts are offsets from it: for (130, 640) the
  // head is at (165, 600) and the beak's tip at (215, 606).
  for (Point baby : {Point{130, 640}, Point{230, 680}}) {
    p.ellipse(baby, 50, 30, lighter(t.main, 0.3f));
    p.circle(baby + Point{35, -40}, 28, lighter(t.main, 0.3f));
    p.polygon({baby + Point{55, -40}, baby + Point{85, -34}, baby + Point{55, -28}}, {255, 140, 30, 255});
    p.plain().circle(baby + Point{40, -46}, 6, kBlack);
  }
}

}  // namespace art::gen::scene

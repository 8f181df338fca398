/*
 * Paints six vehicles, each standing in its own landscape. Background and road or track come
 * first, then the body, then details such as windows and lights, with wheels late in the order so
 * that they overlap the body's lower edge. Sizes are fixed numbers in picture coordinates, so
 * parts that touch have to be moved together. Small helpers draw what several scenes or windows
 * share.
 */
#include "art/generator/scenes.h"

namespace art::gen::scene {
namespace {

constexpr Rgba kGrey{150, 150, 165, 255}, kYellow{255, 210, 60, 255}, kLeaf{60, 170, 70, 255};
constexpr Rgba kRoad{95, 95, 110, 255};

// A road across the picture with white dashes in its middle.
void road(const Pen& p, float top, float bottom) {
  // The extra 10 on each side keeps the road's ends out of the picture.
  p.rect({-10, top}, {kWidth + 10, bottom}, kRoad);
  float mid = (top + bottom) / 2;
  // Dashes are 70 long with gaps of 60. The loop tests only where a dash starts, so the last one
  // may run past the right edge.
  for (float x = 20; x < kWidth; x += 130) p.plain().rect({x, mid - 6}, {x + 70, mid + 6}, kWhite);
}

// A small round head looking out of a window.
void passenger(const Pen& p, Point at, Rgba skin) {
  p.thin().circle(at, 26, skin);
  p.plain().circle(at + Point{-9, -4}, 4, kBlack);
  p.plain().circle(at + Point{9, -4}, 4, kBlack);
}

// Each puff sits 35 further left and 55 higher than the one before and is 10 larger, with radii
// 26, 36 and 46. The seed term is the same for all three, so it slides the whole column sideways
// without changing its shape.
void puffs(const Pen& p, Point from, float seed) {
  for (int i = 0; i < 3; ++i) {
    p.circle(from + Point{-35.0f * i + seed * 10, -55.0f * i}, 26.0f + 10 * i, {235, 235, 245, 255});
  }
}

}  // namespace

void car(const Pen& p, const Theme& t) {
  meadow(p, t, 380);
  tree(p, {90, 480}, 200, kLeaf);
  tree(p, {660, 470}, 170, lighter(kLeaf, 0.2f));
  road(p, 600, kHeight + 10);
  p.rounded({230, 220}, {520, 400}, 60, t.main);
  window(p, {270, 250}, {365, 360}, t.main);
  window(p, {385, 250}, {480, 360}, t.main);
  // Drawn after the cabin and its windows, because it overlaps the cabin's lower 40.
  p.rounded({110, 360}, {640, 560}, 50, t.main);
  p.plain().rect({130, 440}, {620, 460}, lighter(t.main, 0.35f));
  p.rounded({590, 390}, {640, 430}, 14, kYellow);
  p.rounded({100, 390}, {130, 430}, 10, {255, 90, 70, 255});
  p.rounded({360, 400}, {400, 412}, 6, kGrey);
  wheel(p, {230, 570}, 75, kGrey);
  wheel(p, {520, 570}, 75, kGrey);
}

void bus(const Pen& p, const Theme& t) {
  town(p, t, 560);
  road(p, 600, kHeight + 10);
  p.rounded({50, 220}, {690, 590}, 40, t.main);
  constexpr Rgba kSkins[] = {{255, 210, 170, 255}, {190, 130, 90, 255}, {240, 180, 140, 255}};
  for (int i = 0; i < 4; ++i) {
    float x = 80 + i * 125.0f;
    window(p, {x, 260}, {x + 100, 360}, t.main);
    // Every second window gets a passenger, so i = 0 and 2 pick skins 0 and 1. Three skins are
    // enough for six windows; a seventh would read past the array.
    if (i % 2 == 0) passenger(p, {x + 50, 330}, kSkins[i / 2]);
  }
  window(p, {590, 260}, {670, 360}, t.main);
  p.rounded({580, 380}, {670, 585}, 8, lighter(t.main, -0.25f));
  p.plain().rect({622, 385}, {628, 580}, kInk);
  p.plain().rect({60, 400}, {570, 420}, kWhite);
  p.plain().rect({60, 470}, {570, 500}, {230, 60, 60, 255});
  dots(p.thin(), {90, 520}, {550, 560}, 5, 12, kWhite, t.seed);
  p.rounded({650, 480}, {690, 520}, 10, kYellow);
  wheel(p, {190, 600}, 65, kGrey);
  wheel(p, {500, 600}, 65, kGrey);
}

void train(const Pen& p, const Theme& t) {
  meadow(p, t, 400);
  p.rect({-10, 640}, {kWidth + 10, 660}, kGrey);
  for (float x = 0; x < kWidth; x += 60) p.rect({x, 660}, {x + 30, 680}, {140, 90, 50, 255});
  Rgba car_colour = lighter(t.main, 0.35f);
  p.rect({20, 560}, {130, 580}, kInk);
  // Starts left of the picture, so the train seems to continue beyond the edge.
  p.rounded({-30, 420}, {180, 590}, 20, car_colour);
  window(p, {20, 450}, {120, 530}, car_colour);
  p.rounded({230, 400}, {480, 590}, 20, t.main);
  p.rounded({450, 270}, {640, 590}, 20, lighter(t.main, -0.2f));
  window(p, {490, 310}, {600, 410}, t.main);
  p.rounded({430, 250}, {660, 285}, 12, kYellow);
  p.rect({300, 300}, {360, 400}, kInk);
  p.rect({285, 285}, {375, 310}, {230, 60, 60, 255});
  p.polygon({{640, 590}, {720, 590}, {640, 500}}, {230, 60, 60, 255});
  for (float x : {290.0f, 410.0f, 560.0f}) wheel(p, {x, 600}, 48, {230, 60, 60, 255});
  for (float x : {20.0f, 130.0f}) wheel(p, {x, 600}, 40, kGrey);
  // Starts above the middle of the funnel, x = 330, and drifts left, away from the front of the
  // engine.
  puffs(p, {330, 240}, t.seed);
}

void fire_engine(const Pen& p, const Theme& t) {
  town(p, t, 560);
  road(p, 600, kHeight + 10);
  p.rounded({60, 330}, {520, 590}, 20, t.main);
  p.rounded({500, 250}, {700, 590}, 30, t.main);
  window(p, {530, 280}, {670, 390}, t.main);
  p.rounded({640, 470}, {700, 510}, 10, kYellow);
  p.line({80, 300}, {500, 230}, 14, kGrey);
  p.line({80, 330}, {500, 260}, 14, kGrey);
  // Both rails climb 70 over a length of 420, one in six, so subtracting (x - 80) / 6 keeps each
  // rung level with them. At x = 120 the rails are at about y = 293 and 323, and the rung runs
  // from 315 to 287.
  for (float x = 120; x < 500; x += 60) p.line({x, 322 - (x - 80) / 6}, {x, 294 - (x - 80) / 6}, 10, kGrey);
  p.rounded({560, 215}, {640, 250}, 12, {60, 140, 255, 255});
  p.plain().rect({70, 440}, {500, 460}, kWhite);
  p.circle({200, 400}, 40, kGrey);
  p.plain().ring({200, 400}, 22, 8, kInk);
  p.rounded({310, 370}, {470, 430}, 10, kGrey);
  wheel(p, {170, 600}, 65, kGrey);
  wheel(p, {590, 600}, 65, kGrey);
  dots(p.thin(), {40, 100}, {330, 200}, 8, 13, {120, 200, 255, 255}, t.seed);
}

void tractor(const Pen& p, const Theme& t) {
  meadow(p, t, 380);
  Pen flat = p.plain();
  // The furrows go down before the tractor, so its wheels stand in front of them.
  for (float y = 640; y < kHeight; y += 40) flat.rect({0, y}, {kWidth, y + 14}, {150, 100, 60, 255});
  for (Point bale : {Point{90, 470}, Point{650, 500}}) {
    p.rounded(bale + Point{-60, -45}, bale + Point{60, 45}, 16, {240, 200, 90, 255});
    flat.rect(bale + Point{-60, -6}, bale + Point{60, 6}, {190, 140, 50, 255});
  }
  p.rounded({220, 400}, {560, 560}, 20, t.main);
  p.rounded({200, 200}, {380, 420}, 16, lighter(t.main, -0.2f));
  window(p, {225, 225}, {355, 340}, t.main);
  p.rect({470, 280}, {495, 400}, kGrey);
  puffs(p, {480, 230}, t.seed);
  p.rounded({530, 440}, {575, 480}, 10, kYellow);
  wheel(p, {290, 570}, 130, kYellow);
  wheel(p, {530, 600}, 80, kYellow);
}

void bicycle(const Pen& p, const Theme& t) {
  meadow(p, t, 360);
  tree(p, {620, 420}, 220, kLeaf);
  p.rect({-10, 640}, {kWidth + 10, 700}, {230, 200, 150, 255});
  Point back{200, 520}, front{540, 520}, pedal{350, 530}, seat{300, 340}, bars{490, 310};
  for (Point w : {back, front}) {
    p.ring(w, 110, 16, {50, 50, 60, 255});
    // Adding and subtracting the same offset gives two opposite points, so each line passes
    // through the hub. With the level line below, four lines make eight spokes. The longest reach
    // is about 108, inside the ring's radius of 110.
    for (float dx : {-1.0f, 0.0f, 1.0f})
      p.plain().line(w + Point{dx * 60, -90}, w - Point{dx * 60, -90}, 4, kGrey);
    p.plain().line(w + Point{-105, 0}, w + Point{105, 0}, 4, kGrey);
    p.circle(w, 14, kGrey);
  }
  // The tubes meet at shared points: the seat joint at {320, 380} and the bar joint at {490, 360}.
  // Both offsets are repeated in several calls and have to change together, or the frame comes
  // apart.
  p.line(back, pedal, 18, t.main);
  p.line(pedal, seat + Point{20, 40}, 18, t.main);
  p.line(seat + Point{20, 40}, bars + Point{0, 50}, 18, t.main);
  p.line(pedal, bars + Point{0, 50}, 18, t.main);
  p.line(back, seat + Point{20, 40}, 18, t.main);
  p.line(bars + Point{0, 50}, front, 18, t.main);
  p.line(bars, bars + Point{0, 50}, 14, kGrey);
  p.line(bars + Point{-30, 0}, bars + Point{40, -10}, 18, kInk);
  p.rounded(seat + Point{-40, -10}, seat + Point{50, 20}, 14, kInk);
  p.circle(pedal, 26, kGrey);
  p.line(pedal + Point{-20, 30}, pedal + Point{20, -30}, 10, kInk);
  p.circle(bars + Point{10, 30}, 16, kYellow);
}

}  // namespace art::gen::scene

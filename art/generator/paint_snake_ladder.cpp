/*
 * Paints the snakes and ladders pictures on a canvas and publishes them as a table pairing name
 * formats with paint functions. The board places its squares through square_centre and on_board,
 * while snakes and ladders take their ends from shared tables, as offsets from the canvas centre
 * with y up. The number in a picture's name arrives as n.first and picks colours or a table row.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "art/generator/painters.h"
#include "art/generator/widgets.h"
#include "art/snake_ladder_ends.h"

namespace art::gen {
namespace {

constexpr float kPi = 3.14159265358979f;

// Square n's centre in design units: rows of ten, 70 apart, alternating
// direction from (70, 207) at square 1.
Point square_centre(int n) {
  // Square 20 has row 1 and column 9, so it lands at x = 700 - 630 = 70, directly above square 1.
  int row = (n - 1) / 10, column = (n - 1) % 10;
  return {row % 2 == 0 ? 70.0f + 70 * column : 700.0f - 70 * column, 207.0f + 70 * row};
}

// The board picture is centred at (384, 512): its top-left corner is design (32, 872).
Point on_board(Point design) { return {design.x - 32, 872 - design.y}; }

float luminance(Rgba c) {
  // Undoes the sRGB gamma, since the weights below hold only for linear light.
  auto linear = [](std::uint8_t v) {
    float s = v / 255.0f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrast(Rgba a, Rgba b) {
  float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The square numbers are ink; a square is lightened until they read on it,
// which also keeps the tokens' dark outline standing out on every square.
Rgba under_ink(Rgba square) {
  constexpr float kReadable = 4.5f;
  // The cap of 20 steps ends the loop even if the ratio is never reached.
  for (int i = 0; i < 20 && contrast(square, colour::ink) < kReadable; ++i) square = lighter(square, 0.05f);
  return square;
}

void board(Canvas& c, Numbers n) {
  Rgba a = under_ink(bright(n.first)), b = under_ink(lighter(bright(n.first + 3), 0.55f));
  c.rounded_rect({0, 0}, {704, 720}, 18, lighter(a, -0.4f));
  for (int square = 1; square <= 100; ++square) {
    Point at = on_board(square_centre(square));
    // The column comes from x, not from the number, because odd rows run backwards; row + column
    // then gives a true chequerboard.
    int row = (square - 1) / 10, column = static_cast<int>((square_centre(square).x - 70) / 70);
    bool dark = (row + column) % 2 == 0;
    c.rect(at - Point{35, 35}, at + Point{35, 35}, dark ? a : b);
    c.text(std::to_string(square), at + Point{-16, -20}, 18, colour::ink);
  }
  c.star(on_board(square_centre(100)), 24, 10, 5, 0, colour::yellow);
  caption(c, "Start", on_board(square_centre(1)) + Point{0, 10}, 18);
}

void invisible_marker(Canvas& c, Numbers) { c.ring(c.centre(), 26, 2, {255, 255, 255, 40}); }

Point in_picture(const Canvas& c, snake_ladder_art::End offset) {
  return {c.width() / 2.0f + offset.x, c.height() / 2.0f - offset.y};
}

void snake(Canvas& c, Numbers n) {
  // Names count from 1, so a number of 0 would wrap to a huge index.
  const auto& s = snake_ladder_art::kSnakeEnds[static_cast<std::size_t>(n.first - 1)];
  Point head = in_picture(c, s.from), tail = in_picture(c, s.to);
  Point along = tail - head;
  float length = std::sqrt(along.x * along.x + along.y * along.y);
  // Dividing by length requires the two ends to differ.
  Point across{-along.y / length, along.x / length};
  Rgba skin = bright(n.first + 1), stripe = lighter(skin, 0.45f);
  const int steps = 80;
  float waves = std::max(1.0f, length / 150);
  Point last = head;
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    // The second sine is 0 at both ends, so the body meets head and tail exactly however many
    // waves it has.
    float wiggle = 18 * std::sin(2 * kPi * waves * t) * std::sin(kPi * t);
    Point p = head + along * t + across * wiggle;
    // Width tapers from about 24 at the head to 7 at the tail, and the colour changes every six
    // steps.
    c.line(last, p, 24 - 17 * t, (i / 6) % 2 == 0 ? skin : stripe);
    last = p;
  }
  Point forward = Point{-along.x, -along.y} * (1 / length);
  // The tongue goes under the head, whose radius of 17 hides all but the last 5 or so of its 22
  // units.
  c.line(head, head + forward * 22, 3, colour::red);
  c.ellipse(head, 17, 17, lighter(skin, -0.2f));
  for (float side : {-1.0f, 1.0f}) {
    Point eye = head + forward * 6 + across * (7 * side);
    c.circle(eye, 5, colour::white);
    c.circle(eye, 2.5f, colour::ink);
  }
}

void ladder(Canvas& c, Numbers n) {
  const auto& s = snake_ladder_art::kLadderEnds[static_cast<std::size_t>(n.first - 1)];
  Point foot = in_picture(c, s.from), top = in_picture(c, s.to);
  Point along = top - foot;
  float length = std::sqrt(along.x * along.x + along.y * along.y);
  Point across = Point{-along.y / length, along.x / length} * 18;
  Rgba wood{200, 120, 50, 255};
  // Rungs sit 28 apart from the foot: a length of 100 gives them at 0, 28, 56 and 84.
  for (int rung = 0; rung * 28 <= length; ++rung) {
    Point at = foot + along * (rung * 28 / length);
    c.line(at - across, at + across, 6, lighter(wood, 0.2f));
  }
  // The rails come last to cover the rung ends.
  c.line(foot - across, top - across, 8, wood);
  c.line(foot + across, top + across, 8, wood);
}

void win_panel(Canvas& c, Numbers) {
  panel(c, colour::cream, colour::green);
  for (int i = 0; i < 7; ++i) c.star({60.0f + i * 73, 450}, 12, 5, 5, i * 10.0f, colour::yellow);
}

constexpr std::array kPainters{
    Painter{"SnakeLadderBoard_%d.png", board},
    Painter{"Dummy_Step.png", invisible_marker},
    Painter{"Snake_%d.png", snake},
    Painter{"Ladder_%d.png", ladder},
    Painter{"Level_complete_popup.png", win_panel},
};

}  // namespace

// The span stays valid because the table has static storage.
std::span<const Painter> snake_ladder_painters() { return kPainters; }

}  // namespace art::gen

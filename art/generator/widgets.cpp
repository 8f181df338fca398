/*
 * Draws buttons, panels, icons, tokens and dice from simple filled shapes, and picks colours for
 * seats and numbered items. The button and panel functions fill the whole canvas they receive,
 * while the icons, token and die take a centre and a size and scale every measure from it. Depth
 * comes from order alone: dark shadow first, then rim, face and highlight. No state is kept
 * between calls, so widgets can be layered freely on one canvas. The y axis points down, so
 * negative offsets are upward.
 */
#include "art/generator/widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art::gen {
namespace {

constexpr float kPi = 3.14159265358979f;

// Zero degrees points right and, with y downward, angles grow clockwise on screen: 90 is below the
// centre and -90 above it.
Point polar(Point centre, float radius, float degrees) {
  float a = degrees * kPi / 180;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

}  // namespace

// Seats count from 1 and wrap round: 5 is red again. Adding 4 before the second remainder keeps
// the index in range for low values, so seat 0 gives -1, then 3, which is blue.
Rgba seat_colour(int seat) {
  constexpr std::array seats{colour::red, colour::green, colour::yellow, colour::blue};
  return seats[static_cast<std::size_t>(((seat - 1) % 4 + 4) % 4)];
}

// Counts from 0, unlike seat_colour, and wraps in both directions: 8 is orange again and -1 is
// yellow.
Rgba bright(int i) {
  constexpr std::array set{colour::orange, colour::blue,  colour::green, colour::pink,
                           colour::purple, colour::teal,  colour::red,   colour::yellow};
  return set[static_cast<std::size_t>(((i % 8) + 8) % 8)];
}

void caption(Canvas& c, std::string_view text, Point at, int size, float max_width, Rgba colour, const Face* face) {
  // The whole-number division gives 0 for sizes under 12, so it is raised to at least 1; size 48
  // gives 4.
  c.text(text, at, size, colour, max_width, std::max(1, size / 12), with_alpha(colour::ink, 220), face);
}

// Sized by the shorter side, so the button stays round on an oblong canvas. The white disc shows
// as a rim 0.08 r wide around the face, and the shadow peeks out below because it is shifted down
// and slightly larger.
void round_button(Canvas& c, Rgba face) {
  Point m = c.centre();
  float r = std::min(c.width(), c.height()) / 2.0f - 1;
  c.circle(m + Point{0, r * 0.06f}, r * 0.97f, lighter(face, -0.35f));
  c.circle(m, r * 0.94f, colour::white);
  c.circle(m, r * 0.86f, face);
  c.ellipse(m - Point{0, r * 0.42f}, r * 0.55f, r * 0.25f, with_alpha(colour::white, 70));
}

void pill_button(Canvas& c, Rgba face, std::string_view text, const Face* text_face) {
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  float r = h * 0.35f;
  // The insets are fixed units: the shadow shows for 3 below the white shape, and the white rim is
  // 4 wide on every side of the face. The highlight is inset by 12 on each side, the same margin
  // that the caption's width limit of w - 24 leaves.
  c.rounded_rect({1, 3}, {w - 1, h - 1}, r, lighter(face, -0.35f));
  c.rounded_rect({1, 1}, {w - 1, h - 4}, r, colour::white);
  c.rounded_rect({5, 5}, {w - 5, h - 8}, r * 0.85f, face);
  c.rounded_rect({12, 8}, {w - 12, h * 0.38f}, r * 0.5f, with_alpha(colour::white, 60));
  if (!text.empty()) caption(c, text, {w / 2, h / 2 - 2}, static_cast<int>(h * 0.42f), w - 24, colour::white, text_face);
}

// The border is the full rectangle with the face laid 10 units inside it, so a translucent face
// would let the border colour through.
void panel(Canvas& c, Rgba face, Rgba border) {
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  float r = std::min(w, h) * 0.08f;
  c.rounded_rect({0, 0}, {w, h}, r, border);
  c.rounded_rect({10, 10}, {w - 10, h - 10}, r * 0.8f, face);
}

void house_icon(Canvas& c, Point at, float s, Rgba colour) {
  std::array roof{at + Point{-0.5f * s, -0.02f * s}, at + Point{0, -0.45f * s}, at + Point{0.5f * s, -0.02f * s}};
  c.polygon(roof, colour);
  // The walls start slightly above the roof's lower edge, 0.05 against 0.02, so that no gap opens
  // between them.
  c.rect(at + Point{-0.33f * s, -0.05f * s}, at + Point{0.33f * s, 0.4f * s}, colour);
  c.rect(at + Point{-0.09f * s, 0.12f * s}, at + Point{0.09f * s, 0.4f * s}, lighter(colour, -0.5f));
}

void gear_icon(Canvas& c, Point at, float s, Rgba colour) {
  // The teeth are thick spokes starting well inside the disc, which hides their inner ends and
  // leaves 0.12 s showing. The hole in the middle is a darker disc, not an opening.
  for (int i = 0; i < 8; ++i) c.line(polar(at, 0.2f * s, i * 45.0f), polar(at, 0.45f * s, i * 45.0f), 0.16f * s, colour);
  c.circle(at, 0.33f * s, colour);
  c.circle(at, 0.13f * s, lighter(colour, -0.6f));
}

void speaker_icon(Canvas& c, Point at, float s, Rgba colour, bool on) {
  std::array body{at + Point{-0.45f * s, -0.14f * s}, at + Point{-0.22f * s, -0.14f * s},
                  at + Point{0.02f * s, -0.38f * s},  at + Point{0.02f * s, 0.38f * s},
                  at + Point{-0.22f * s, 0.14f * s},  at + Point{-0.45f * s, 0.14f * s}};
  c.polygon(body, colour);
  if (on) {
    // Each sound wave is a chain of short lines, each starting where the one before ended. They
    // are centred slightly right of `at`, beside the cone.
    for (float r : {0.2f, 0.36f}) {
      for (int i = -3; i <= 3; ++i) {
        c.line(polar(at + Point{0.05f * s, 0}, r * s, i * 12.0f), polar(at + Point{0.05f * s, 0}, r * s, (i + 1) * 12.0f),
               0.07f * s, colour);
      }
    }
  } else {
    // The muted cross fills the space of the waves and is red whatever `colour` is.
    c.line(at + Point{0.14f * s, -0.16f * s}, at + Point{0.44f * s, 0.16f * s}, 0.09f * s, colour::red);
    c.line(at + Point{0.14f * s, 0.16f * s}, at + Point{0.44f * s, -0.16f * s}, 0.09f * s, colour::red);
  }
}

void share_icon(Canvas& c, Point at, float s, Rgba colour) {
  Point a = at + Point{0.28f * s, -0.3f * s}, b = at + Point{-0.28f * s, 0}, d = at + Point{0.28f * s, 0.3f * s};
  c.line(a, b, 0.08f * s, colour);
  c.line(b, d, 0.08f * s, colour);
  // The discs come after the lines so that they cover the line ends and joints.
  for (Point p : {a, b, d}) c.circle(p, 0.14f * s, colour);
}

void dots_icon(Canvas& c, Point at, float s, Rgba colour) {
  for (int i = -1; i <= 1; ++i) c.circle(at + Point{i * 0.3f * s, 0}, 0.12f * s, colour);
}

void bars_icon(Canvas& c, Point at, float s, Rgba colour) {
  for (int i = -1; i <= 1; ++i) {
    // For s = 100 the bars are 13 thick and 26 apart, so the gaps are as wide as the bars.
    c.line(at + Point{-0.36f * s, i * 0.26f * s}, at + Point{0.36f * s, i * 0.26f * s}, 0.13f * s, colour);
  }
}

// Ten pieces of 27 degrees cover 270, from -60 to 210, and leave a quarter of the circle open. The
// arrowhead sits on the starting end, so a new start angle has to be changed in both places.
void retry_icon(Canvas& c, Point at, float s, Rgba colour) {
  for (int i = 0; i < 10; ++i) {
    c.line(polar(at, 0.32f * s, -60 + i * 27.0f), polar(at, 0.32f * s, -60 + (i + 1) * 27.0f), 0.11f * s, colour);
  }
  Point tip = polar(at, 0.32f * s, -60);
  std::array head{tip + Point{-0.2f * s, -0.06f * s}, tip + Point{0.12f * s, -0.14f * s}, tip + Point{0.02f * s, 0.18f * s}};
  c.polygon(head, colour);
}

void cross_icon(Canvas& c, Point at, float s, Rgba colour) {
  c.line(at + Point{-0.3f * s, -0.3f * s}, at + Point{0.3f * s, 0.3f * s}, 0.14f * s, colour);
  c.line(at + Point{-0.3f * s, 0.3f * s}, at + Point{0.3f * s, -0.3f * s}, 0.14f * s, colour);
}

void play_icon(Canvas& c, Point at, float s, Rgba colour) {
  std::array tri{at + Point{-0.25f * s, -0.35f * s}, at + Point{0.4f * s, 0}, at + Point{-0.25f * s, 0.35f * s}};
  c.polygon(tri, colour);
}

void camera_icon(Canvas& c, Point at, float s, Rgba colour) {
  c.rounded_rect(at + Point{-0.45f * s, -0.25f * s}, at + Point{0.45f * s, 0.35f * s}, 0.1f * s, colour);
  // The hump reaches below the top of the body, to -0.2 against -0.25, and so merges with it. The
  // lens is centred at 0.05, the middle of the body's height.
  c.rect(at + Point{-0.15f * s, -0.38f * s}, at + Point{0.15f * s, -0.2f * s}, colour);
  c.circle(at + Point{0, 0.05f * s}, 0.2f * s, lighter(colour, -0.6f));
  c.circle(at + Point{0, 0.05f * s}, 0.11f * s, colour);
}

void globe_icon(Canvas& c, Point at, float s, Rgba colour) {
  c.ring(at, 0.38f * s, 0.07f * s, colour);
  c.line(at + Point{-0.38f * s, 0}, at + Point{0.38f * s, 0}, 0.06f * s, colour);
  c.line(at + Point{0, -0.38f * s}, at + Point{0, 0.38f * s}, 0.06f * s, colour);
  // Half-length 0.32 is about where a circle of radius 0.38 lies at height 0.2, so the lines end
  // on the rim.
  for (float y : {-0.2f, 0.2f}) c.line(at + Point{-0.32f * s, y * s}, at + Point{0.32f * s, y * s}, 0.05f * s, colour);
  // Twelve steps of 15 degrees trace half an ellipse from top to bottom, and k mirrors it to the
  // other side. Its height matches the ring's radius, so both curves meet at the poles. polar()
  // cannot serve here because it takes a single radius.
  for (int i = 0; i < 12; ++i) {
    float a0 = -90 + i * 15.0f, a1 = a0 + 15;
    for (float k : {-1.0f, 1.0f}) {
      Point p0{at.x + k * 0.18f * s * std::cos(a0 * kPi / 180), at.y + 0.38f * s * std::sin(a0 * kPi / 180)};
      Point p1{at.x + k * 0.18f * s * std::cos(a1 * kPi / 180), at.y + 0.38f * s * std::sin(a1 * kPi / 180)};
      c.line(p0, p1, 0.05f * s, colour);
    }
  }
}

void lock_icon(Canvas& c, Point at, float s, Rgba body, Rgba shackle) {
  // The ring comes first and the body then covers its lower part, which leaves an arch.
  c.ring(at + Point{0, -0.12f * s}, 0.22f * s, 0.1f * s, shackle);
  c.rounded_rect(at + Point{-0.34f * s, -0.08f * s}, at + Point{0.34f * s, 0.45f * s}, 0.08f * s, body);
  c.circle(at + Point{0, 0.14f * s}, 0.07f * s, lighter(body, -0.6f));
  c.rect(at + Point{-0.03f * s, 0.14f * s}, at + Point{0.03f * s, 0.3f * s}, lighter(body, -0.6f));
}

void arrow_icon(Canvas& c, Point at, float s, Rgba colour, bool right) {
  // Only x offsets are multiplied by k, so -1 mirrors the arrow and leaves its vertical shape
  // alone.
  float k = right ? 1.0f : -1.0f;
  std::array arrow{at + Point{-0.4f * s * k, -0.12f * s}, at + Point{0.05f * s * k, -0.12f * s},
                   at + Point{0.05f * s * k, -0.35f * s}, at + Point{0.45f * s * k, 0},
                   at + Point{0.05f * s * k, 0.35f * s},  at + Point{0.05f * s * k, 0.12f * s},
                   at + Point{-0.4f * s * k, 0.12f * s}};
  c.polygon(arrow, colour);
}

void token(Canvas& c, Point at, float r, Rgba colour) {
  // The shadow below the token stays inside the radius too.
  c.circle(at + Point{0, r * 0.06f}, r * 0.94f, lighter(colour, -0.45f));
  c.circle(at, r * 0.92f, colour::white);
  c.circle(at, r * 0.78f, colour);
  c.circle(at, r * 0.42f, lighter(colour, 0.35f));
  c.circle(at - Point{r * 0.3f, r * 0.32f}, r * 0.16f, with_alpha(colour::white, 200));
}

// `pips` must be from 1 to 6, as it indexes the table unchecked. The white face stops 0.04 s short
// of the bottom, where the grey shows as an edge, and the whole die stays within its s by s
// square.
void dice_face(Canvas& c, Point at, float s, int pips) {
  Point half{s / 2, s / 2};
  c.rounded_rect(at - half + Point{0, s * 0.04f}, at + half, s * 0.2f, colour::grey);
  c.rounded_rect(at - half, at + half - Point{0, s * 0.04f}, s * 0.2f, colour::white);
  // Pip places on a 3 x 3 grid, by face.
  static constexpr std::array<std::array<bool, 9>, 6> kPips{{
      {false, false, false, false, true, false, false, false, false},
      {true, false, false, false, false, false, false, false, true},
      {true, false, false, false, true, false, false, false, true},
      {true, false, true, false, false, false, true, false, true},
      {true, false, true, false, true, false, true, false, true},
      {true, false, true, true, false, true, true, false, true},
  }};
  Rgba pip = pips == 1 ? colour::red : colour::ink;
  for (int i = 0; i < 9; ++i) {
    if (!kPips[static_cast<std::size_t>(pips - 1)][static_cast<std::size_t>(i)]) continue;
    // The grid index splits into column and row, each from -1 to 1: i = 5 is the right column of
    // the middle row. The extra 0.02 s upward centres the pips on the white face, which is 0.04 s
    // shorter than the die.
    Point p = at + Point{(i % 3 - 1) * s * 0.27f, (i / 3 - 1) * s * 0.27f - s * 0.02f};
    c.circle(p, s * (pips == 1 ? 0.12f : 0.09f), pip);
  }
}

}  // namespace art::gen

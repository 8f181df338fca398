/*
 * Paints the main menu's pictures: the backdrop, the title for a language, the frames of a
 * spinning die and the round buttons. The table at the end pairs name formats with functions, and
 * find_painter searches it through main_menu_painters. The number read from a name picks the
 * language or the die's frame; the other functions ignore it. Later shapes cover earlier ones, so
 * plates and shadows are drawn before what sits on them.
 */
#include <array>
#include <cmath>
#include <vector>

#include "art/generator/languages.h"
#include "art/generator/painters.h"
#include "art/generator/widgets.h"

namespace art::gen {
namespace {

constexpr float kPi = 3.14159265358979f;

void menu_background(Canvas& c, Numbers) {
  c.vertical_gradient({110, 90, 235, 255}, {255, 175, 95, 255});
  for (int i = 0; i < 40; ++i) {
    // Fixed multiples wrapped to the area scatter the shapes without a random source, so every run
    // paints the same picture. Shape 4 lands at 788 - 768 = 20 across and 1324 - 760 = 564 down. y
    // stays below 760, clear of the grass, whose top is at 1080 - 200 = 880.
    Point at{static_cast<float>((i * 197) % 768), static_cast<float>((i * 331) % 760)};
    if (i % 3 == 0) {
      c.star(at, 12, 5, 5, i * 9.0f, with_alpha(colour::white, 150));
    } else {
      c.circle(at, 5.0f + i % 4, with_alpha(bright(i), 170));
    }
  }
  c.ellipse({384, 1080}, 560, 200, colour::grass);
}

// The game's name with a line telling what it is, in the language's own script.
void language_title(Canvas& c, Numbers n) {
  const Language& l = language(n.first);
  c.rounded_rect({8, 20}, {592, 240}, 60, {120, 60, 200, 255});
  c.rounded_rect({20, 30}, {580, 228}, 52, colour::orange);
  caption(c, "Quenmarrow", {300, 90}, 74, 500, colour::yellow);
  c.rounded_rect({50, 140}, {550, 220}, 40, with_alpha(colour::ink, 120));
  caption(c, l.tagline, {300, 179}, 46, 460, colour::white, &l.face);
}

// One face of the turning die: its outward normal and two in-plane axes.
struct Face {
  std::array<float, 3> normal, u, v;
  int pips;
};

// Opposite faces add up to seven.
constexpr std::array<Face, 6> kFaces{{
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, 1},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}, 2},
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}, 6},
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 5},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 3},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 4},
}};

struct Turn {
  float yaw, pitch;
  // Yaw about the upright axis must come before pitch, or the axis itself would swing round.
  // Larger z is nearer the viewer: with 24 degrees of pitch the top's normal becomes (0, 0.91,
  // 0.41) at any yaw, so the top stays in view and the bottom stays hidden.
  std::array<float, 3> apply(std::array<float, 3> p) const {
    float x = p[0] * std::cos(yaw) + p[2] * std::sin(yaw);
    float z = -p[0] * std::sin(yaw) + p[2] * std::cos(yaw);
    return {x, p[1] * std::cos(pitch) - z * std::sin(pitch), p[1] * std::sin(pitch) + z * std::cos(pitch)};
  }
};

void turning_die(Canvas& c, Numbers n) {
  // Three turns about the upright axis per 248-frame cycle, tilted to show the top.
  Turn turn{2 * kPi * 3 * (n.first - 1) / 248.0f, 24 * kPi / 180};
  const float half = 54;
  const Point middle{100, 96};
  // Face coordinates run from -1 to 1. Depth is dropped, so there is no perspective, and y is
  // subtracted because the canvas counts downwards.
  auto screen = [&](const Face& f, float a, float b) {
    std::array<float, 3> p{f.normal[0] + a * f.u[0] + b * f.v[0], f.normal[1] + a * f.u[1] + b * f.v[1],
                           f.normal[2] + a * f.u[2] + b * f.v[2]};
    auto q = turn.apply(p);
    return Point{middle.x + half * q[0], middle.y - half * q[1]};
  };
  auto outline = [&](const Face& f, float ca, float cb, float r, int steps) {
    std::vector<Point> points;
    for (int i = 0; i < steps; ++i) {
      float t = 2 * kPi * i / steps;
      points.push_back(screen(f, ca + r * std::cos(t), cb + r * std::sin(t)));
    }
    return points;
  };
  c.ellipse({100, 185}, 70, 12, {0, 0, 0, 60});
  const std::array<float, 3> light{-0.4f, 0.6f, 0.7f};
  for (const Face& f : kFaces) {
    auto normal = turn.apply(f.normal);
    // Skips faces turned away or nearly edge-on. The visible faces of a cube never overlap, so no
    // sorting by depth is needed.
    if (normal[2] <= 0.02f) continue;
    // The light vector is about 1.005 long, so the brightest shade is just over 1.001 and still
    // truncates to 255; larger factors could leave the range of a byte.
    float shade = 0.78f + 0.22f * std::max(0.0f, normal[0] * light[0] + normal[1] * light[1] + normal[2] * light[2]);
    auto face_colour = static_cast<std::uint8_t>(255 * shade);
    std::vector<Point> square;
    // Quarter arcs of radius 0.25 round the corners and still reach the edge at 0.75 + 0.25 = 1.
    // They must follow one another around the face, or the polygon would cross itself.
    for (auto [ca, cb, start] : {std::array{0.75f, 0.75f, 0.0f}, std::array{-0.75f, 0.75f, 0.5f * kPi},
                                 std::array{-0.75f, -0.75f, kPi}, std::array{0.75f, -0.75f, 1.5f * kPi}}) {
      for (int i = 0; i <= 4; ++i) {
        float t = start + 0.5f * kPi * i / 4;
        square.push_back(screen(f, ca + 0.25f * std::cos(t), cb + 0.25f * std::sin(t)));
      }
    }
    c.polygon(square, {face_colour, face_colour, static_cast<std::uint8_t>(face_colour * 0.96f), 255});
    static constexpr std::array<std::array<int, 9>, 6> kPips{{
        {0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {1, 0, 1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1},
    }};
    Rgba pip = f.pips == 1 ? colour::red : colour::ink;
    for (int i = 0; i < 9; ++i) {
      // Cells run row by row over a three by three grid: two pips set cells 0 and 8, at (-0.5,
      // -0.5) and (0.5, 0.5).
      if (!kPips[static_cast<std::size_t>(f.pips - 1)][static_cast<std::size_t>(i)]) continue;
      c.polygon(outline(f, (i % 3 - 1) * 0.5f, (i / 3 - 1) * 0.5f, f.pips == 1 ? 0.26f : 0.18f, 16), pip);
    }
  }
}

void play_button(Canvas& c, Numbers) {
  round_button(c, colour::green);
  play_icon(c, {86, 70}, 70, colour::white);
  caption(c, "Play", {80, 118}, 26);
}

void touch_marker(Canvas& c, Numbers) {
  c.circle(c.centre(), 11, {255, 255, 255, 90});
  c.circle(c.centre(), 6, {255, 255, 255, 160});
}

void video_button(Canvas& c, Numbers) {
  round_button(c, colour::orange);
  camera_icon(c, {55, 45}, 48, colour::white);
  caption(c, "Video", {55, 80}, 17);
}

void language_button(Canvas& c, Numbers) {
  round_button(c, colour::teal);
  globe_icon(c, {55, 45}, 50, colour::white);
  caption(c, "Language", {55, 80}, 14, 80);
}

void settings(Canvas& c, Numbers) {
  round_button(c, colour::purple);
  gear_icon(c, c.centre(), 54, colour::white);
}

void rate_us(Canvas& c, Numbers) {
  round_button(c, colour::pink);
  c.star({45, 40}, 24, 10, 5, 0, colour::yellow);
  caption(c, "Rate", {45, 68}, 15);
}

void sound(Canvas& c, bool on) {
  round_button(c, on ? colour::green : colour::grey);
  speaker_icon(c, c.centre(), 56, colour::white, on);
}
void sound_on(Canvas& c, Numbers) { sound(c, true); }
void sound_off(Canvas& c, Numbers) { sound(c, false); }

void more(Canvas& c, Numbers) {
  round_button(c, colour::blue);
  dots_icon(c, {45, 38}, 46, colour::white);
  caption(c, "More", {45, 62}, 15);
}

void share(Canvas& c, Numbers) {
  round_button(c, colour::teal);
  share_icon(c, {45, 39}, 46, colour::white);
  caption(c, "Share", {45, 67}, 14);
}

void menu(Canvas& c, Numbers) {
  round_button(c, colour::orange);
  bars_icon(c, {45, 38}, 42, colour::white);
  caption(c, "Menu", {45, 64}, 15);
}

constexpr std::array kPainters{
    Painter{"Main_screen_BG.png", menu_background},
    Painter{"Language_title_%d.png", language_title},
    Painter{"Main_Dice_Anim_%d.png", turning_die},
    Painter{"Main_scren_Play.png", play_button},
    Painter{"Moving.png", touch_marker},
    Painter{"Setting_Video-Ads.png", video_button},
    Painter{"Multi_Button.png", language_button},
    Painter{"Setting_Setting.png", settings},
    Painter{"Setting_Rate-Us.png", rate_us},
    Painter{"Setting_Sound-On.png", sound_on},
    Painter{"Setting_Sound-Off.png", sound_off},
    Painter{"Setting_More.png", more},
    Painter{"Setting_Share.png", share},
    Painter{"Setting_Menu.png", menu},
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const Painter> main_menu_painters() { return kPainters; }

}  // namespace art::gen

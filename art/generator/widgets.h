#pragma once

#include <string_view>

#include "art/generator/canvas.h"

namespace art::gen {

namespace colour {
constexpr Rgba red{232, 62, 72}, green{40, 190, 100}, yellow{255, 196, 30}, blue{45, 120, 240};
constexpr Rgba orange{255, 140, 30}, purple{145, 85, 230}, pink{255, 100, 170}, teal{0, 180, 170};
constexpr Rgba white{255, 255, 255}, ink{45, 40, 70}, cream{255, 248, 230}, grey{150, 150, 165};
constexpr Rgba sky{125, 205, 255}, grass{95, 195, 80}, brown{150, 95, 50}, gold{255, 200, 40};
}  // namespace colour

// Seats 1 to 4 of both board games, in turn order.
Rgba seat_colour(int seat);
// A bright colour for item i of a set, cycling.
Rgba bright(int i);

// Captions are white with a dark outline so they read on any colour; drawn
// in `face`, or the default face when none is given.
void caption(Canvas& c, std::string_view text, Point at, int size, float max_width = 0, Rgba colour = colour::white,
             const Face* face = nullptr);

// Buttons that fill the whole canvas.
void round_button(Canvas& c, Rgba face);
void pill_button(Canvas& c, Rgba face, std::string_view text, const Face* text_face = nullptr);
void panel(Canvas& c, Rgba face, Rgba border);

// Icons drawn in a square of side `size` around `at`.
void house_icon(Canvas& c, Point at, float size, Rgba colour);
void gear_icon(Canvas& c, Point at, float size, Rgba colour);
void speaker_icon(Canvas& c, Point at, float size, Rgba colour, bool on);
void share_icon(Canvas& c, Point at, float size, Rgba colour);
void dots_icon(Canvas& c, Point at, float size, Rgba colour);
void bars_icon(Canvas& c, Point at, float size, Rgba colour);
void retry_icon(Canvas& c, Point at, float size, Rgba colour);
void cross_icon(Canvas& c, Point at, float size, Rgba colour);
void play_icon(Canvas& c, Point at, float size, Rgba colour);
void camera_icon(Canvas& c, Point at, float size, Rgba colour);
void globe_icon(Canvas& c, Point at, float size, Rgba colour);
void lock_icon(Canvas& c, Point at, float size, Rgba body, Rgba shackle);
// Points right when `right`, else left.
void arrow_icon(Canvas& c, Point at, float size, Rgba colour, bool right);
// A token seen from above with its shadow, within a circle of `radius`.
void token(Canvas& c, Point at, float radius, Rgba colour);
// A dice face with 1 to 6 pips in a square of side `size`.
void dice_face(Canvas& c, Point at, float size, int pips);

}  // namespace art::gen

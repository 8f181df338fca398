/*
 * Paints the menus' pictures: popups, the language and rating buttons, backdrops, game and
 * player-count cards, paging arrows, promotional posters and the name entry parts. Small wrappers
 * with the Paint signature pass colours, texts or flags to shared helpers such as card,
 * bubbles_background, page_button and promotion. In the numbered pictures the number picks a
 * language, a game or a count of players, and often the colour too. The table at the end ties
 * names to wrappers and is handed out by menu_painters. Shapes are laid from back to front, so the
 * order of calls within a function matters.
 */
#include <array>
#include <cmath>
#include <string>

#include "art/generator/languages.h"
#include "art/generator/painters.h"
#include "art/generator/widgets.h"

namespace art::gen {
namespace {

void dimmer(Canvas& c, Numbers) { c.rect({0, 0}, {768, 1024}, {0, 0, 20, 170}); }

void popup_panel(Canvas& c, Numbers) { panel(c, colour::cream, colour::orange); }

void close_button(Canvas& c, Numbers) {
  round_button(c, colour::red);
  cross_icon(c, c.centre(), 42, colour::white);
}

void language_choice(Canvas& c, Numbers n) {
  const Language& l = language(n.first);
  pill_button(c, bright(n.first), l.own_name, &l.face);
}

void rate_panel(Canvas& c, Numbers) { panel(c, colour::cream, colour::pink); }

void rate_title(Canvas& c, Numbers) {
  caption(c, "Love the game?", {200, 30}, 34, 380, colour::orange);
  // The star centres run from 120 to 280 in steps of 40, which keeps the row centred under the
  // title at x 200.
  for (int i = 0; i < 5; ++i) c.star({120.0f + i * 40, 72}, 16, 7, 5, 0, colour::yellow);
}

void rate_button(Canvas& c, Numbers) { pill_button(c, colour::green, "Rate us"); }
void cancel_button(Canvas& c, Numbers) { pill_button(c, colour::red, "Cancel"); }

void bare_background(Canvas& c, Numbers) {
  c.vertical_gradient({255, 200, 90, 255}, {255, 120, 150, 255});
  caption(c, "Quenmarrow", {384, 512}, 90, 680, colour::yellow);
}

// The two backdrops built on this differ in their gradient alone. Positions are fixed multiples
// wrapped to 768 by 1024, so the result is repeatable: bubble 6 sits at 1398 - 768 = 630 across
// and 894 down, with radius 10 + 1 * 8 = 18.
void bubbles_background(Canvas& c, Rgba top, Rgba bottom) {
  c.vertical_gradient(top, bottom);
  for (int i = 0; i < 30; ++i) {
    Point at{static_cast<float>((i * 233) % 768), static_cast<float>((i * 149) % 1024)};
    c.circle(at, 10.0f + (i % 5) * 8, with_alpha(colour::white, 45));
  }
}

void hub_background(Canvas& c, Numbers) { bubbles_background(c, {40, 180, 200, 255}, {150, 230, 120, 255}); }
void names_background(Canvas& c, Numbers) { bubbles_background(c, {90, 140, 250, 255}, {200, 120, 240, 255}); }

// Laid over the whole window; only its heading at the top is drawn.
void heading(Canvas& c, Numbers) {
  c.rounded_rect({164, 84}, {604, 184}, 50, {120, 60, 200, 230});
  caption(c, "Let's play!", {384, 132}, 56, 400, colour::yellow);
}

void home_button(Canvas& c, Numbers) {
  round_button(c, colour::blue);
  house_icon(c, {45, 38}, 40, colour::white);
  caption(c, "Home", {45, 66}, 15);
}

// A tall game or player-count card with a picture area above its caption.
void card(Canvas& c, Rgba face, std::string_view text) {
  // The layout follows the canvas size, so cards of different sizes share this code. The darker
  // slab ends 6 units below the white one and shows as a thick lower edge.
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.rounded_rect({0, 6}, {w, h}, 30, lighter(face, -0.35f));
  c.rounded_rect({0, 0}, {w, h - 6}, 30, colour::white);
  c.rounded_rect({8, 8}, {w - 8, h - 14}, 24, face);
  c.rounded_rect({20, h - 90}, {w - 20, h - 26}, 22, with_alpha(colour::ink, 90));
  // h - 58 is the middle of the dark strip, which runs from h - 90 to h - 26.
  caption(c, text, {w / 2, h - 58}, 32, w - 50);
}

void mini_ludo(Canvas& c, Point at, float s) {
  c.rect(at - Point{s / 2, s / 2}, at + Point{s / 2, s / 2}, colour::white);
  // Each corner yard is two fifths of the board wide. At s = 170 that is 68, which leaves a white
  // cross 170 - 2 * 68 = 34 wide between the yards.
  float q = s / 2.5f;
  c.rect(at - Point{s / 2, s / 2}, at - Point{s / 2 - q, s / 2 - q}, seat_colour(2));
  c.rect(at + Point{s / 2 - q, -s / 2}, at + Point{s / 2, -s / 2 + q}, seat_colour(3));
  c.rect(at + Point{-s / 2, s / 2 - q}, at + Point{-s / 2 + q, s / 2}, seat_colour(1));
  c.rect(at + Point{s / 2 - q, s / 2 - q}, at + Point{s / 2, s / 2}, seat_colour(4));
  for (int seat = 1; seat <= 4; ++seat) {
    // These signs must agree with the yards above: seat 1 is bottom left, 2 top left, 3 top right
    // and 4 bottom right. The factor 0.3 puts a token in the middle of its yard, since s / 2 - q /
    // 2 = 0.5 s - 0.2 s.
    Point corner{seat == 3 || seat == 4 ? 1.0f : -1.0f, seat == 1 || seat == 4 ? 1.0f : -1.0f};
    token(c, at + Point{corner.x * s * 0.3f, corner.y * s * 0.3f}, s * 0.09f, seat_colour(seat));
  }
}

// `at` is the centre of the square body, not of the whole shape: the knobs are centred on the top
// and right edges, so half of each sticks out.
void puzzle_piece(Canvas& c, Point at, float s, Rgba colour) {
  c.rect(at - Point{s * 0.35f, s * 0.35f}, at + Point{s * 0.35f, s * 0.35f}, colour);
  c.circle(at + Point{0, -s * 0.35f}, s * 0.15f, colour);
  c.circle(at + Point{s * 0.35f, 0}, s * 0.15f, colour);
}

void snake_and_ladder(Canvas& c, Point at, float s) {
  for (float x : {-0.25f, 0.05f}) c.line(at + Point{x * s, -0.45f * s}, at + Point{x * s, 0.45f * s}, 7, colour::brown);
  for (int i = 0; i < 5; ++i) {
    float y = (-0.35f + i * 0.18f) * s;
    c.line(at + Point{-0.25f * s, y}, at + Point{0.05f * s, y}, 6, colour::brown);
  }
  // The snake starts where the loop's formula gives t = 0, so the first segment joins on. Its x
  // swings between 0.23 s and 0.47 s, to the right of the ladder's rail at 0.05 s, and its width
  // tapers from 13.4 to 6.8.
  Point last{at.x + 0.35f * s, at.y - 0.42f * s};
  for (int i = 1; i <= 12; ++i) {
    float t = i / 12.0f;
    Point p{at.x + (0.35f - 0.12f * std::sin(t * 9)) * s, at.y + (-0.42f + 0.86f * t) * s};
    c.line(last, p, 14 - i * 0.6f, colour::green);
    last = p;
  }
  // The head goes on last to cover the blunt start of the body.
  c.circle({at.x + 0.35f * s, at.y - 0.42f * s}, 10, colour::green);
}

void game_tile(Canvas& c, Numbers n) {
  // The number runs from 1 to 3 and selects both the name here and one of the pictures below, so
  // another game needs an entry in each place.
  static constexpr std::array<std::string_view, 3> kNames{"Ludo", "Jigsaw", "Snakes & Ladders"};
  card(c, bright(n.first + 4), kNames[static_cast<std::size_t>(n.first - 1)]);
  Point picture{135, 125};
  if (n.first == 1) mini_ludo(c, picture, 170);
  if (n.first == 2) {
    puzzle_piece(c, picture - Point{30, 20}, 120, colour::yellow);
    puzzle_piece(c, picture + Point{40, 40}, 90, colour::pink);
  }
  if (n.first == 3) snake_and_ladder(c, picture, 200);
}

void players(Canvas& c, int count, Point centre, float radius) {
  for (int i = 0; i < count; ++i) {
    // Subtracting half of count - 1 centres the row for odd and even counts alike. Three tokens of
    // radius 26 around x 135 stand at 75.2, 135 and 194.8; a count of 0 draws nothing.
    float x = centre.x + (i - (count - 1) / 2.0f) * radius * 2.3f;
    token(c, {x, centre.y}, radius, seat_colour(i + 1));
  }
}

void ludo_item(Canvas& c, Numbers n) {
  card(c, bright(n.first), std::to_string(n.first) + " Players");
  // The number is the count of players, so the tokens shown match the caption and take the colours
  // of seats 1 up to that count.
  players(c, n.first, {135, 130}, 26);
}

// Number 1 stands for a game against the computer: it gets a robot's head beside one token and
// returns before the row of players is drawn. For other numbers the number is the count of
// players. The layers are built as in card, but with a 5 unit lower edge and no caption strip.
void snake_tile(Canvas& c, Numbers n) {
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.rounded_rect({0, 5}, {w, h}, 30, lighter(bright(n.first + 1), -0.35f));
  c.rounded_rect({0, 0}, {w, h - 5}, 30, colour::white);
  c.rounded_rect({7, 7}, {w - 7, h - 12}, 24, bright(n.first + 1));
  // The caption stands above the picture: a lock hangs from the tile's centre.
  if (n.first == 1) {
    c.rounded_rect({100, 105}, {160, 155}, 10, colour::grey);
    c.circle({117, 127}, 7, colour::red);
    c.circle({143, 127}, 7, colour::red);
    c.line({130, 105}, {130, 93}, 4, colour::grey);
    token(c, {200, 130}, 24, seat_colour(1));
    caption(c, "vs Computer", {w / 2, 48}, 34, w - 40);
    return;
  }
  players(c, n.first, {w / 2, 130}, 24);
  caption(c, std::to_string(n.first) + " Players", {w / 2, 48}, 36, w - 40);
}

void level_lock(Canvas& c, Numbers) { lock_icon(c, {40, 24}, 58, colour::gold, colour::grey); }

void page_button(Canvas& c, bool right) {
  pill_button(c, colour::orange, "");
  arrow_icon(c, {65, 43}, 60, colour::white, right);
}
void next_page(Canvas& c, Numbers) { page_button(c, true); }
void previous_page(Canvas& c, Numbers) { page_button(c, false); }

// A poster of another of the maker's apps.
void promotion(Canvas& c, std::string_view name, Rgba face, int emblem) {
  // The emblem numbers 0 to 3 each select one drawing over the pale disc; any other value leaves
  // the disc bare.
  panel(c, face, colour::white);
  c.circle({250, 210}, 130, lighter(face, 0.35f));
  if (emblem == 0) c.star({250, 210}, 110, 45, 5, 0, colour::yellow);
  if (emblem == 1) {
    c.circle({250, 210}, 90, colour::green);
    c.circle({215, 185}, 18, colour::white);
    c.circle({285, 185}, 18, colour::white);
    c.line({210, 250}, {290, 250}, 10, colour::white);
  }
  if (emblem == 2) {
    // Six arms at steps of 1.0472 radians, 60 degrees, fill the circle evenly.
    for (int i = 0; i < 6; ++i) c.line({250, 210}, {250 + 100 * std::cos(i * 1.0472f), 210 + 100 * std::sin(i * 1.0472f)}, 16, colour::white);
  }
  if (emblem == 3) {
    c.circle({250, 210}, 70, colour::pink);
    c.ring({250, 210}, 100, 14, colour::yellow);
  }
  caption(c, name, {250, 390}, 64, 420);
  c.rounded_rect({150, 430}, {350, 475}, 22, colour::green);
  caption(c, "Get it!", {250, 452}, 28);
}
void promo_1(Canvas& c, Numbers) { promotion(c, "Ostrapine", colour::purple, 0); }
void promo_2(Canvas& c, Numbers) { promotion(c, "Grumblet", colour::orange, 1); }
void promo_3(Canvas& c, Numbers) { promotion(c, "Frosmere", colour::blue, 2); }
void promo_4(Canvas& c, Numbers) { promotion(c, "Glimmet", colour::teal, 3); }

void name_panel(Canvas& c, Numbers) {
  c.rounded_rect({0, 0}, {680, 540}, 40, {255, 255, 255, 110});
  c.rounded_rect({8, 8}, {672, 532}, 34, {255, 255, 255, 70});
  caption(c, "Who is playing?", {340, 75}, 48, 600, colour::yellow);
}

void next_button(Canvas& c, Numbers) {
  pill_button(c, colour::green, "");
  // The caption is placed by hand at x 90 to leave room on the right for the arrow centred at x
  // 172.
  caption(c, "Next", {90, 42}, 38);
  arrow_icon(c, {172, 42}, 44, colour::white, true);
}

// The screen shows this button mirrored on both axes, so it is drawn turned.
void previous_button(Canvas& c, Numbers) {
  pill_button(c, colour::orange, "Previous");
  // A half turn equals mirroring on both axes, so the screen's own mirroring brings the text
  // upright again.
  c.turn_half();
}

// Sizes here are fixed rather than read from the canvas as in card, so they have to change
// together with the picture's size. The orange frame is the 4 unit margin left around the white
// field.
void name_box(Canvas& c, Numbers) {
  c.rounded_rect({0, 0}, {200, 50}, 14, colour::orange);
  c.rounded_rect({4, 4}, {196, 46}, 11, colour::white);
}

// A new picture needs a row here, and its function must take Numbers even if it ignores them. The
// names are compared exactly, including case.
constexpr std::array kPainters{
    Painter{"black_bg.png", dimmer},
    Painter{"popup.png", popup_panel},
    Painter{"PopUp_Close.png", close_button},
    Painter{"Language_%d.png", language_choice},
    Painter{"rate_popup.png", rate_panel},
    Painter{"rate_title.png", rate_title},
    Painter{"rateus_button.png", rate_button},
    Painter{"cancel.png", cancel_button},
    Painter{"BACKGROUND.png", bare_background},
    Painter{"Level_bg.png", hub_background},
    Painter{"choose_level.png", heading},
    Painter{"Home_Btn.png", home_button},
    Painter{"Game_Level_%d.png", game_tile},
    Painter{"Ludo_Level-%d.png", ludo_item},
    Painter{"Snake_Level-%d.png", snake_tile},
    Painter{"Level_lock.png", level_lock},
    Painter{"Level-next_btn.png", next_page},
    Painter{"Level-pre_btn.png", previous_page},
    Painter{"Ostrapine_button.png", promo_1},
    Painter{"Grumblet_button.png", promo_2},
    Painter{"Frosmere.png", promo_3},
    Painter{"Glimmet.png", promo_4},
    Painter{"level_screen_BG.png", names_background},
    Painter{"color_box.png", name_panel},
    Painter{"Next-Button.png", next_button},
    Painter{"Previous-Button.png", previous_button},
    Painter{"player_name_editbox.png", name_box},
};

}  // namespace

std::span<const Painter> menu_painters() { return kPainters; }

}  // namespace art::gen

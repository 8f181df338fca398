/*
 * Paints the pictures of the board game: the board, dice, tokens, turn rings, crowns and a few
 * screen parts. The table at the end pairs each file name with its painter, and numbers in the
 * name select the seat, pips, frame or place. The board is drawn from square positions in the
 * match's design units, which on_board turns into picture pixels. Later shapes cover earlier ones,
 * so the order of the drawing calls matters throughout.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/generator/painters.h"
#include "art/generator/widgets.h"

namespace art::gen {
namespace {

constexpr float kPi = 3.14159265358979f;

// The board's squares, in design units, where the match puts its tokens.
constexpr std::array<Point, 52> kTrack{{
    {335, 245}, {335, 290}, {335, 335}, {335, 380}, {335, 430}, {288, 480}, {240, 480}, {195, 480},
    {150, 480}, {102, 480}, {57, 480},  {57, 525},  {57, 580},  {105, 580}, {150, 580}, {195, 580},
    {240, 580}, {288, 580}, {332, 627}, {332, 673}, {332, 720}, {332, 770}, {332, 815}, {332, 860},
    {385, 860}, {438, 860}, {438, 815}, {438, 770}, {438, 720}, {438, 673}, {438, 627}, {487, 580},
    {534, 580}, {579, 580}, {625, 580}, {670, 580}, {715, 580}, {715, 525}, {715, 475}, {670, 475},
    {625, 475}, {579, 475}, {534, 475}, {486, 475}, {438, 427}, {438, 380}, {438, 335}, {438, 290},
    {438, 245}, {438, 200}, {385, 200}, {335, 200},
}};

// One player's part of the board, in design units with y up. The home column runs from the outer
// end towards the middle.
struct Seat {
  // Counted from 1, so square n is kTrack[n - 1]. The four starts lie 13 squares apart.
  int start_square;
  std::array<Point, 5> home_column;
  std::array<Point, 4> yard;
  Point yard_min, yard_max;  // the coloured corner
};

constexpr std::array<Seat, 4> kSeats{{
    {1,
     {{{385, 245}, {385, 290}, {385, 335}, {385, 380}, {385, 430}}},
     {{{225, 260}, {225, 360}, {110, 360}, {110, 260}}},
     {34, 159},
     {309, 453}},
    {14,
     {{{102, 525}, {150, 525}, {195, 525}, {240, 525}, {288, 525}}},
     {{{225, 690}, {225, 780}, {110, 690}, {110, 780}}},
     {34, 603},
     {309, 865}},
    {27,
     {{{385, 815}, {385, 770}, {385, 720}, {385, 673}, {385, 627}}},
     {{{645, 690}, {645, 780}, {545, 690}, {545, 780}}},
     {461, 603},
     {738, 865}},
    {40,
     {{{670, 525}, {625, 525}, {579, 525}, {534, 525}, {486, 525}}},
     {{{545, 250}, {645, 250}, {545, 350}, {645, 350}}},
     {461, 159},
     {738, 453}},
}};

// Square numbers from 1, each 8 past a seat's start: 1 + 8 = 9, 14 + 8 = 22.
constexpr std::array<int, 4> kSafeSquares{9, 22, 35, 48};
constexpr float kNameBand = 46;

// The board picture is centred at (384, 512): its top-left corner is design (24, 875).
Point on_board(Point design) { return {design.x - 24, 875 - design.y}; }

// Neighbouring centres are at least 45 apart. The grey border reaches 23 from its centre and a
// neighbour's face begins 45 - 21 = 24 away, so drawing one cell does not cover the face of the
// next.
void cell(Canvas& c, Point design, Rgba face) {
  Point at = on_board(design);
  c.rounded_rect(at - Point{23, 23}, at + Point{23, 23}, 6, colour::grey);
  c.rounded_rect(at - Point{21, 21}, at + Point{21, 21}, 5, face);
}

void play_area_background(Canvas& c, Numbers) {
  c.vertical_gradient({255, 215, 150, 255}, {225, 150, 90, 255});
  for (int i = 0; i < 12; ++i) c.rect({0, i * 86.0f}, {768, i * 86.0f + 3}, {180, 110, 60, 60});
}

// The 720 by 726 size is tied to on_board: 384 - 360 = 24 and 512 + 363 = 875. Changing the size
// or the centre means changing those offsets too, or the squares drift from the tokens.
void board(Canvas& c, Numbers) {
  c.rounded_rect({0, 0}, {720, 726}, 24, colour::ink);
  c.rounded_rect({6, 6}, {714, 720}, 20, colour::cream);
  for (int seat = 1; seat <= 4; ++seat) {
    const Seat& s = kSeats[static_cast<std::size_t>(seat - 1)];
    Point a = on_board(s.yard_min), b = on_board(s.yard_max);
    // Turning y over swaps the lower and upper corners, so they are sorted again. Seat 1's (34,
    // 159) and (309, 453) become (10, 716) and (285, 422), giving a box from (10, 422) to (285,
    // 716).
    Point min{std::min(a.x, b.x), std::min(a.y, b.y)}, max{std::max(a.x, b.x), std::max(a.y, b.y)};
    c.rounded_rect(min, max, 18, seat_colour(seat));
    // The band along the board's outer edge is wider: the seat's name stands in it.
    bool name_below = seat == 1 || seat == 4;
    // For seat 1 the white field runs from (36, 448) to (259, 670), which leaves 26 pixels on
    // three sides and 46 at the bottom.
    c.rounded_rect(min + Point{26, name_below ? 26.0f : kNameBand},
                   max - Point{26, name_below ? kNameBand : 26.0f}, 14, colour::white);
    for (Point spot : s.yard) {
      c.circle(on_board(spot), 26, lighter(seat_colour(seat), 0.5f));
      c.ring(on_board(spot), 26, 4, seat_colour(seat));
    }
    for (Point square : s.home_column) cell(c, square, seat_colour(seat));
  }
  for (int n = 1; n <= 52; ++n) {
    // White unless the square is some seat's start, which gets a lighter shade of that seat's
    // colour.
    Rgba face = colour::white;
    for (int seat = 1; seat <= 4; ++seat) {
      if (kSeats[static_cast<std::size_t>(seat - 1)].start_square == n)
        face = lighter(seat_colour(seat), 0.2f);
    }
    Point square = kTrack[static_cast<std::size_t>(n - 1)];
    cell(c, square, face);
    for (int safe : kSafeSquares) {
      // Drawn after the cell, whose face would otherwise hide the star.
      if (safe == n) c.star(on_board(square), 17, 7, 5, 0, colour::grey);
    }
  }
  // Home: one triangle per seat, pointing from the middle to its column.
  Point middle = on_board({385, 527});
  // Edges in seat order, each facing the end of that seat's home column: bottom, left, top, right.
  // Seat 1's column ends at y 430, just below its edge at y 453.
  const std::array<std::array<Point, 2>, 4> edges{{
      {{on_board({310, 453}), on_board({460, 453})}},
      {{on_board({310, 603}), on_board({310, 453})}},
      {{on_board({460, 603}), on_board({310, 603})}},
      {{on_board({460, 453}), on_board({460, 603})}},
  }};
  for (int seat = 1; seat <= 4; ++seat) {
    const auto& e = edges[static_cast<std::size_t>(seat - 1)];
    std::array triangle{e[0], e[1], middle};
    c.polygon(triangle, seat_colour(seat));
  }
  c.star(middle, 26, 11, 5, 0, colour::white);
}

void turn_panel(Canvas& c, Numbers) {
  c.rounded_rect({0, 0}, {196, 140}, 30, {255, 230, 90, 200});
  c.rounded_rect({8, 8}, {188, 132}, 24, {255, 250, 200, 150});
}

void dice(Canvas& c, Numbers n) { dice_face(c, c.centre(), 92, n.first); }

// One picture of the tumbling die before it lands.
void rolling_frame(Canvas& c, Numbers n) {
  // Each frame turns the die another 37 degrees and varies its side between 70 and 88 pixels.
  float turn = n.first * 37.0f * kPi / 180;
  float size = 70 + 18 * std::fabs(std::sin(n.first * 0.7f));
  // Since 5 and 6 share no factor, six frames in a row show six different faces: frame 1 gives 5 %
  // 6 + 1 = 6, frame 2 gives 10 % 6 + 1 = 5.
  int pips = (n.first * 5) % 6 + 1;
  Point m = c.centre();
  // Rotates a point about the picture's centre and moves it there. Callers scale by size first, so
  // local coordinates are fractions of the die's side.
  auto place = [&](Point local) {
    return Point{m.x + local.x * std::cos(turn) - local.y * std::sin(turn),
                 m.y + local.x * std::sin(turn) + local.y * std::cos(turn)};
  };
  // The rounded square as one polygon: five points on a quarter circle at each corner, taken in
  // order round the die so the outline does not cross itself. Corner centres at 0.3 plus a radius
  // of 0.2 put the sides at 0.5.
  std::vector<Point> body;
  for (int corner = 0; corner < 4; ++corner) {
    Point centre{corner == 0 || corner == 3 ? 0.3f : -0.3f, corner < 2 ? 0.3f : -0.3f};
    for (int i = 0; i <= 4; ++i) {
      float a = corner * kPi / 2 + i * kPi / 8;
      body.push_back(place(Point{centre.x + 0.2f * std::cos(a), centre.y + 0.2f * std::sin(a)} * size));
    }
  }
  c.polygon(body, colour::white);
  // Each row is a face, read as a 3 by 3 grid from the top left. Index 5 is column 2, row 1, so
  // its pip lies at (0.27, 0).
  static constexpr std::array<std::array<int, 9>, 6> kPips{{
      {0, 0, 0, 0, 1, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 0, 0, 0, 1},
      {1, 0, 0, 0, 1, 0, 0, 0, 1},
      {1, 0, 1, 0, 0, 0, 1, 0, 1},
      {1, 0, 1, 0, 1, 0, 1, 0, 1},
      {1, 0, 1, 1, 0, 1, 1, 0, 1},
  }};
  for (int i = 0; i < 9; ++i) {
    if (!kPips[static_cast<std::size_t>(pips - 1)][static_cast<std::size_t>(i)]) continue;
    c.circle(place(Point{(i % 3 - 1) * 0.27f, (i / 3 - 1) * 0.27f} * size), size * 0.085f,
             pips == 1 ? colour::red : colour::ink);
  }
  // Three short streaks beyond the die's left side at -0.5; they pass through place as well, so
  // they turn with it.
  for (int i = 0; i < 3; ++i)
    c.line(place(Point{-0.75f, -0.3f + i * 0.3f} * size), place(Point{-0.6f, -0.3f + i * 0.3f} * size), 3,
           with_alpha(colour::grey, 150));
}

// Clear of the picture's edge, so neither the token nor its shadow is cut.
// A dark outline keeps a token apart from a square of its own colour.
void seat_token(Canvas& c, Numbers n) {
  // The inset of 1.5 pixels keeps the edge clear, and the token's radius is 2 smaller, which
  // leaves the ink showing as a 2-pixel outline.
  const float r = c.width() / 2.0f - 1.5f;
  c.circle(c.centre(), r, colour::ink);
  token(c, c.centre(), r - 2, seat_colour(n.first));
}

void seat_ring(Canvas& c, int seat) {
  Point m = c.centre();
  c.circle(m, 38, with_alpha(seat_colour(seat), 60));
  for (int i = 0; i < 12; ++i) {
    // Twelve dashes start 30 degrees apart and span 18, leaving gaps of 12. At radius 33 and
    // thickness 7 they reach 36.5, inside the disc of 38.
    float a0 = i * kPi / 6, a1 = a0 + kPi / 10;
    c.line(m + Point{std::cos(a0), std::sin(a0)} * 33, m + Point{std::cos(a1), std::sin(a1)} * 33, 7,
           lighter(seat_colour(seat), 0.2f));
  }
}
// This picture's name carries no number to read a seat from, so the seat is fixed here; crown_1
// does the same for first place.
void ring_1(Canvas& c, Numbers) { seat_ring(c, 1); }
void ring_n(Canvas& c, Numbers n) { seat_ring(c, n.first); }

// Place must be 1 to 3, as it indexes the metals directly: gold, silver-grey, bronze.
void crown(Canvas& c, int place) {
  constexpr std::array<Rgba, 3> kMetals{colour::gold, Rgba{200, 205, 215, 255}, Rgba{210, 130, 70, 255}};
  Rgba metal = kMetals[static_cast<std::size_t>(place - 1)];
  std::array outline{Point{30, 200},  Point{20, 60},  Point{95, 130}, Point{150, 30},
                     Point{205, 130}, Point{280, 60}, Point{270, 200}};
  c.polygon(outline, metal);
  // Overlaps the outline's lower edge at y 200 by ten pixels, so band and points join without a
  // gap.
  c.rounded_rect({25, 190}, {275, 232}, 10, lighter(metal, -0.25f));
  for (Point tip : {Point{20, 60}, Point{150, 30}, Point{280, 60}}) c.circle(tip, 16, colour::red);
  c.circle({150, 150}, 38, colour::white);
  caption(c, std::to_string(place), {150, 150}, 56, 0, lighter(metal, -0.4f));
}
void crown_1(Canvas& c, Numbers) { crown(c, 1); }
void crown_n(Canvas& c, Numbers n) { crown(c, n.first); }

void retry(Canvas& c, Numbers) {
  round_button(c, colour::green);
  retry_icon(c, {45, 38}, 46, colour::white);
  caption(c, "Retry", {45, 67}, 15);
}

void completed(Canvas& c, Numbers) {
  caption(c, "Well done!", {200, 50}, 60, 330, colour::yellow);
  c.star({20, 50}, 18, 8, 5, 0, colour::orange);
  c.star({380, 50}, 18, 8, 5, 0, colour::orange);
}

// A %d in a name stands for the number its painter reads as n.first; the spellings are the file
// names themselves, so they must stay as they are.
constexpr std::array kPainters{
    Painter{"PlayArea_bg.png", play_area_background},
    Painter{"PA_GameBoard.png", board},
    Painter{"PA_Panel_0.png", turn_panel},
    Painter{"dice_%d.png", dice},
    Painter{"frame_%d.png", rolling_frame},
    Painter{"cookery_%d.png", seat_token},
    Painter{"animashon 1.png", ring_1},
    Painter{"animeshon %d.png", ring_n},
    Painter{"cruon 1.png", crown_1},
    Painter{"caruon %d.png", crown_n},
    Painter{"Setting_Retry.png", retry},
    Painter{"Level-sompleted.png", completed},
};

}  // namespace

// The span views the constant table, which lives as long as the program, so callers may keep it.
std::span<const Painter> ludo_painters() { return kPainters; }

}  // namespace art::gen

/*
 * Keeps the match's geometry as constant tables in design coordinates, plus the arithmetic that
 * places a numbered square. Numbers count from 1 outside and from 0 inside, and none is checked
 * here: add_layout's modulo keeps the layout number in range, and SnakeLadder::init limits the
 * players.
 */
#include "snake_ladder/board_layouts.h"

namespace snake_ladder {

namespace {

constexpr float kFirstColumnX = 70;
constexpr float kLastColumnX = 700;
constexpr float kBottomRowY = 207;
constexpr float kSquareStep = 70;
constexpr int kColumns = 10;

// Jumps and pictures are not paired by index: in the first layout the second snake picture, at
// {593, 259}, lies near {595, 277}, the midpoint of the first snake, 29 to 8. Tokens follow the
// jumps alone, so both must change together. Within a layout no jump ends where another starts;
// this matters because slide does not look for a further jump.
constexpr Layout kLayoutTable[kLayouts] = {
    {{{{29, 8}, {36, 16}, {86, 23}, {88, 68}, {97, 9}}},
     {{{3, 22}, {15, 33}, {26, 57}, {59, 78}, {48, 92}}},
     {{{{320, 538}, false},
       {{593, 259}, false},
       {{436, 496}, false},
       {{624, 665}, false},
       {{279, 317}, false}}},
     {{{{595, 638}, false},
       {{497, 339}, false},
       {{175, 615}, false},
       {{353, 444}, false},
       {{176, 273}, false}}}},
    {{{{32, 13}, {77, 20}, {57, 37}, {89, 69}, {98, 8}}},
     {{{9, 34}, {17, 65}, {48, 70}, {61, 82}, {74, 95}}},
     {{{{189, 469}, false},
       {{600, 324}, false},
       {{377, 502}, false},
       {{334, 457}, false},
       {{564, 662}, false}}},
     {{{{317, 446}, false},
       {{629, 541}, false},
       {{104, 683}, false},
       {{559, 302}, false},
       {{453, 758}, false}}}},
    {{{{27, 7}, {71, 14}, {56, 37}, {79, 59}, {96, 10}}},
     {{{8, 29}, {22, 41}, {24, 46}, {38, 84}, {69, 94}}},
     {{{{610, 474}, false},
       {{312, 465}, false},
       {{515, 510}, false},
       {{207, 594}, false},
       {{437, 259}, false}}},
     {{{{245, 571}, false},
       {{356, 407}, false},
       {{594, 266}, false},
       {{562, 708}, false},
       {{104, 408}, false}}}},
    {{{{99, 7}, {89, 68}, {66, 3}, {58, 38}, {47, 27}}},
     {{{10, 52}, {20, 38}, {34, 65}, {60, 79}, {74, 95}}},
     {{{{320, 397}, false},
       {{591, 677}, false},
       {{307, 498}, false},
       {{559, 386}, false},
       {{138, 451}, false}}},
     {{{{669, 366}, true},
       {{139, 335}, false},
       {{103, 613}, false},
       {{422, 504}, false},
       {{454, 757}, false}}}},
    {{{{93, 3}, {83, 63}, {70, 7}, {58, 38}, {48, 27}}},
     {{{6, 56}, {22, 41}, {29, 50}, {54, 85}, {73, 91}}},
     {{{{596, 400}, false},
       {{518, 408}, false},
       {{380, 494}, true},
       {{264, 659}, false},
       {{148, 453}, false}}},
     {{{{391, 368}, true},
       {{627, 754}, false},
       {{663, 404}, false},
       {{423, 646}, false},
       {{106, 409}, false}}}},
};

// The seats run clockwise from the bottom left, so players 2 and 3 sit at the top edge.
constexpr Seat kSeats[kMaxPlayers] = {
    {{19, 188}, {130, 98}, {139, 148}, {0.3f, 1}, false},
    {{20, 222}, {130, 923}, {139, 875}, {0.3f, 0}, true},
    {{44, 186}, {645, 923}, {655, 875}, {0.8f, 0}, true},
    {{43, 228}, {646, 98}, {655, 148}, {0.8f, 1}, false},
};

}  // namespace

// Taking 1 off first keeps square 10 in the bottom row. Even rows run right and odd rows left:
// square 10 is at x 70 + 630 = 700, square 11 directly above it at 700, and square 100, in row 9
// and column 9, at 700 - 630 = 70.
engine::Vec2 square_centre(int n, engine::Vec2 f) {
  int row = (n - 1) / kColumns;
  int column = (n - 1) % kColumns;
  float x = row % 2 == 0 ? kFirstColumnX + kSquareStep * column : kLastColumnX - kSquareStep * column;
  return {x * f.x, kBottomRowY * f.y + kSquareStep * row};
}

const Layout& layout(int number) { return kLayoutTable[number - 1]; }

const Seat& seat(int player) { return kSeats[player - 1]; }

// Both values lie above the ladders' 11 and below the popup's 100.
int token_z(int player, int players) { return player == 1 || (player == 3 && players == 4) ? 21 : 20; }

}  // namespace snake_ladder

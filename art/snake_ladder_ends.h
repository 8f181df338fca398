#pragma once

#include <array>

// Where a snake's head and tail, or a ladder's foot and top, lie in its
// picture: design units from the picture's centre, y up. Data only, so the
// picture generator draws each end where the game's squares are.
namespace snake_ladder_art {

struct End {
  float x, y;
};
struct Span {
  End from, to;
};

// Entry k - 1 is "Snake_k.png": head, then tail.
inline constexpr std::array<Span, 5> kSnakeEnds{{
    {{97, 227.4f}, {-113, -192.6f}},
    {{37.2f, 88.4f}, {-32.8f, -51.6f}},
    {{-167, 337}, {183, -293}},
    {{-61.6f, 102.8f}, {-61.6f, -37.2f}},
    {{64.8f, 100.6f}, {64.8f, -39.4f}},
}};
// Entry k - 1 is "Ladder_k.png": foot, then top.
inline constexpr std::array<Span, 5> kLadderEnds{{
    {{-33.4f, -158.8f}, {36.6f, 191.2f}},
    {{-71.6f, -58.2f}, {68.4f, 81.8f}},
    {{-33.8f, -57.2f}, {36.2f, 82.8f}},
    {{68.2f, -89.8f}, {-71.8f, 120.2f}},
    {{35.4f, -62}, {-34.6f, 78}},
}};

}  // namespace snake_ladder_art

#pragma once

#include <array>

#include "engine/geometry.h"

// The fixed geometry of a Snake and Ladder match: squares, the five layouts
// of snakes and ladders, and the seats around the board.
namespace snake_ladder {

inline constexpr int kSquares = 100;
inline constexpr int kSnakes = 5;
inline constexpr int kLadders = 5;
inline constexpr int kLayouts = 5;
inline constexpr int kBoardPictures = 8;
inline constexpr int kMaxPlayers = 4;

// Centre of square n (1..100) for window-to-design factors `f`. Rows snake
// left and right; only the bottom row's height follows the window.
engine::Vec2 square_centre(int n, engine::Vec2 f);

// Leads from square `from` to square `to` (down for a snake, up for a ladder).
struct Jump {
  int from;
  int to;
};

// Where a snake or ladder picture is drawn; mirrored ones are flipped
// horizontally.
struct Placement {
  engine::Vec2 centre;
  bool mirrored;
};

struct Layout {
  // Entry k - 1 is snake or ladder k of the match's tables.
  std::array<Jump, kSnakes> snakes;
  std::array<Jump, kLadders> ladders;
  // Entry k - 1 is picture "Snake_k.png" or "Ladder_k.png".
  std::array<Placement, kSnakes> snake_pictures;
  std::array<Placement, kLadders> ladder_pictures;
};

// Layout number 1..5.
const Layout& layout(int number);

struct Seat {
  engine::Vec2 token_start;
  engine::Vec2 dice_centre;
  engine::Vec2 panel_position;
  engine::Vec2 panel_anchor;
  // The name reads from the top edge of the device: above the dice and
  // turned upside down.
  bool name_from_top;
};

// Player 1..4.
const Seat& seat(int player);

// Tokens drawn above the others: token 1 always, token 3 with four players.
int token_z(int player, int players);

}  // namespace snake_ladder
